// zanstats core
