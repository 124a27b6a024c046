#pragma once
// The information box: what the program is, who made it, and its rights
// line, until any key or click.

void ShowInfo();
