// Linked with one layer of the game taken whole: the link itself is the check.
int main() { return 0; }
