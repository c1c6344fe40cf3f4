// The loopback picture server of the core tests, built into this test program too.
#include "tests/core/PictureServer.cpp"
