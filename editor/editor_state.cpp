// editor core
