/*
 * Starts every mouse flag clear and the typed name empty.
 */
#include "app/InputLatches.h"

int MouseLeftDown = 0;
int MouseLeftUp = 0;
int MouseRightUp = 0;
int MouseWheelUp = 0;
int MouseWheelDown = 0;
int NameEntryActive = 0;
char NameEntryText[16] = {};
int NameEntryLength = 0;
