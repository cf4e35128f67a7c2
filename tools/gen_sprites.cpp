// Writes the game's sprite sheets. Not built yet.
int main() { return 0; }
