/*
 * Hands the whole run to WinMain and returns its exit code.
 */
#include "app/WinMain.h"

int main() { return WinMain(); }
