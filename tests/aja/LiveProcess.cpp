// Stays alive until it is ended, so that ownership tests have another
// running process to name as the card's owner.
#include <windows.h>

int main() {
    Sleep(60000);
    return 0;
}
