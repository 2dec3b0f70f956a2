#pragma once
// The layout of the species table "levels/animal_parameter.csv" and the reading of its fields: row n
// describes species n (row 0 is a heading), each field a decimal integer read from its start.
// Species and kind are different numbers: the species is the row (a creature's tag is 887 + species),
// the kind is column 13 of that row.

// Columns of a species row.
enum AnimalColumn {
    kAniColArmature = 1,       // n of the armature "ani_animal_<n>"
    kAniColRadius = 3,         // hit radius, points
    kAniColSpecialRadius = 4,  // hit radius in the special form
    kAniColCar2Radius = 5,     // hit radius of a train's second car
    kAniColCar3Radius = 6,     // hit radius of a train's third car
    kAniColSpeed = 7,          // normal speed, points per second
    kAniColSpecialSpeed = 8,   // speed in the special form
    kAniColNormalTime = 9,     // "a_b": whole seconds in the normal form, or "0"
    kAniColSpecialTime = 10,   // "a_b": whole seconds in the special form, or "0"
    kAniColTurns = 11,         // non-zero: may turn into the special form
    kAniColTurnsBack = 12,     // non-zero: may turn back
    kAniColKind = 13,          // behaviour class 1 to 11
    kAniColScale10 = 14,       // scale x 10
    kAniColumns = 15,          // columns every row is read with
};

// Behaviour classes (column 13).
enum AnimalKind {
    kKindWalker = 1,
    kKindSprinter = 2,  // "baozi": turns special and back
    kKindFader = 3,     // "putong": turns special and back, walk refreshed on contact
    kKindSkunk = 4,     // leaves a cloud at each turn
    kKindSplitter = 5,  // splits once into itself and two clones
    kKindTrain = 6,     // a leader with two trailing cars
    kKindChicken = 7,   // fenced until its turn
    kKindPusher = 8,    // collides with ordinary creatures
    kKindMole = 9,      // burrows, with dust in the special form
    kKindStone = 10,    // never moves
    kKindCentred = 11,  // starts at the screen centre; every third is marked
};

// Rows read for other species than their own.
constexpr int kAniRowMarked = 9;  // radius of marked kind-11 creatures, the splitter's shadow scale
constexpr int kAniRowClone = 13;  // the look, species, speed and scale of clones
// The species never built.
constexpr int kUnusedSpecies = 12;
// The species table's resource path.
constexpr const char* kAnimalTable = "levels/animal_parameter.csv";

// The decimal integer at the start of `field`: leading blanks and a sign allowed, the number ends at
// the first other character, 0 without digits; values beyond int are held at its limits.
int animalTableInt(const char* field);
