// The program each folder's library is linked whole into, with only the
// folders below it, to show that it calls nothing above them (CMakeLists.txt).
int main() { return 0; }
