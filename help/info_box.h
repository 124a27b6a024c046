#pragma once
void ShowInfo();
