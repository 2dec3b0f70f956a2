#include "game/AnimalTable.h"

#include <climits>
#include <cstdlib>

int animalTableInt(const char* field) {
    if (!field) return 0;
    const long value = std::strtol(field, nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}
