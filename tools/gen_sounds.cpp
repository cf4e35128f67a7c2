// Writes the game's sounds. Not built yet.
int main() { return 0; }
