// Orbilune: horoscopes and numerology from a birth date, a first name and a surname.

#include "gui/main/program.h"

int main(int argc, char** argv) { return orbilune::RunProgram(argc, argv); }
