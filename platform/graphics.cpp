// filled in by the graphics work
