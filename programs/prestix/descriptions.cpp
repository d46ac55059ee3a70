// Descriptions of the 104 ready-made operation types, in catalogue order,
// as the choice page shows them.
#include "descriptions.h"

namespace prestix {

// Builds the list once, on the first call, as a function-local static. C++ runs that first
// initialisation only once, even with several threads. Every later call returns the same list, so
// the reference stays valid for the whole run and no call copies the 104 strings.
const QStringList &descriptions()
{
    // Catalogue order puts the four operations in blocks of 26 types. Additions are types 1 to 26,
    // subtractions 27 to 52, multiplications 53 to 78 and divisions 79 to 104. The trailing
    // comment on each entry is its type number. An entry cannot be inserted or removed without
    // shifting every later number and breaking the 104 count that matches typeChoisi's range
    // 1..104 in EtatPrestix. Texts are shown as they stand: every one begins with a space, and
    // each names its level.
    static const QStringList d = {
        QStringLiteral(" TABLES d'addition +2 +3 +4 mélangées (Niv.1)"), // 1
        QStringLiteral(" TABLES d'addition +4 +5 +6 mélangées (Niv.1)"), // 2
        QStringLiteral(" TABLES d'addition +7 +8 +9 mélangées (Niv.1)"), // 3
        QStringLiteral(" TABLES d'addition +3 à +9 mélangées (Niv.1) "), // 4
        QStringLiteral(" TABLES d'addition +10 à +50 mélangées(Niv.1)"), // 5
        QStringLiteral(" TABLES d'addition +50 à +90 mélangées(Niv.1)"), // 6
        QStringLiteral(" TABLES d'addition +20 à +90 mélangées(Niv.1)"), // 7
        QStringLiteral(" ADDITIONS de 3 nombres de 1 chiffre (Niv.1) "), // 8
        QStringLiteral(" ADDITIONS de 4 nombres de 1 chiffre (Niv.2) "), // 9
        QStringLiteral(" ADDITIONS de 1 nombre de 2 chiffres et de 1 nombre de 1 chiffre (Niv.1)"), // 10
        QStringLiteral(" ADDITIONS de 2 nombres de 2 chiffres sans retenue (Niv.2)"), // 11
        QStringLiteral(" ADDITIONS de 2 nombres de 2 chiffres avec retenue possible (Niv.2)"), // 12
        QStringLiteral(" ADDITIONS de 1 nombre de 3 chiffres et de 1 nombre de 1 chiffre (Niv.2)"), // 13
        QStringLiteral(" ADDITIONS de 1 nombre de 3 chiffres et de 1 nombre de 2 chiffres (Niv.4)"), // 14
        QStringLiteral(" ADDITIONS de 2 nombres de 3 chiffres (Niv.4)"), // 15
        QStringLiteral(" TABLES d'addition +100 à +500 mélangées (Niv.2)"), // 16
        QStringLiteral(" TABLES d'addition +500 à +900 mélangées (Niv.2)"), // 17
        QStringLiteral(" TABLES d'addition +200 à +900 mélangées (Niv.2)"), // 18
        QStringLiteral(" ADDITIONS d'un nombre décimal de 2 chiffres et d'un nombre entier de 1 chiffre (Niv.2)"), // 19
        QStringLiteral(" ADDITIONS d'un nombre décimal de 3 chiffres et d'un nombre entier de 1 chiffre (Niv.3)"), // 20
        QStringLiteral(" ADDITIONS de 2 nombres décimaux de 2 chiffres sans retenue (Niv.3)"), // 21
        QStringLiteral(" ADDITIONS de 2 nombres décimaux de 2 chiffres avec retenue possible (Niv.3)"), // 22
        QStringLiteral(" ADDITIONS d'un nombre décimal de 3 chiffres  et d'un nombre décimal de 2 chiffres (Niv.4)"), // 23
        QStringLiteral(" ADDITIONS de 3 nombres : entiers et décimaux mélangés (Niv.4)"), // 24
        QStringLiteral(" ADDITIONS de 4 nombres entiers de 2 chiffres : 10, 20, 30 etc...(Niv.3)"), // 25
        QStringLiteral(" ADDITIONS de 4 nombres entiers de 1 ou 2 chiffres (Niv.5)"), // 26
        QStringLiteral(" TABLES de soustraction -2 -3 -4 mélangées (Niv.1)"), // 27
        QStringLiteral(" TABLES de soustraction -4 -5 -6 mélangées (Niv.1)"), // 28
        QStringLiteral(" TABLES de soustraction -7 -8 -9 mélangées (Niv.1)"), // 29
        QStringLiteral(" TABLES de soustraction -3 à -9 mélangées (Niv.1)"), // 30
        QStringLiteral(" TABLES de soustraction -10 à -50 mélangées (Niv.1)"), // 31
        QStringLiteral(" TABLES de soustraction -50 à -90 mélangées (Niv.1)"), // 32
        QStringLiteral(" TABLES de soustraction -20 à -90 mélangées (Niv.1)"), // 33
        QStringLiteral(" DIFFERENCE entre un nombre entier de dizaines et un entier de 1 chiffre (Niv.1)"), // 34
        QStringLiteral(" DIFFERENCE entre un nombre entier de centaines et un entier de 1 chiffre (Niv.2)"), // 35
        QStringLiteral(" DIFFERENCE entre un entier de 2 chiffres et un entier de 1 chiffre, sans retenue (Niv.2)"), // 36
        QStringLiteral(" DIFFERENCE entre un entier de 2 chiffre et un entier de 1 chiffre retenue possible (Niv.2)"), // 37
        QStringLiteral(" DIFFERENCE entre un entier de 3 chiffres et un entier de 1 chiffre (Niv.3)"), // 38
        QStringLiteral(" DIFFERENCE entre 2 entiers de 2 chiffres sans retenue (Niv.2)  "), // 39
        QStringLiteral(" DIFFERENCE entre 2 entiers de 2 chiffres retenue possible (Niv.2)"), // 40
        QStringLiteral(" DIFFERENCE entre un entier de 3 chiffres et un entier de 2 chiffres (Niv.3)"), // 41
        QStringLiteral(" DIFFERENCE entre un nombre à virgule (1 chiffre décimal) et un entier de 1 chiffre(Niv.3)"), // 42
        QStringLiteral(" DIFFERENCE entre un nombre à virgule (1 chiffre décimal) et un entier de 1 chiffre(Niv.3) "), // 43
        QStringLiteral(" DIFFERENCE entre un entier de 1 chiffre et un nombre à virgule (1 chiffre décimal)(Niv.4)"), // 44
        QStringLiteral(" DIFFERENCE entre un entier de 2 chiffres et un nombre à virgule (1 chiffre décimal)(Niv.4)"), // 45
        QStringLiteral(" DIFFERENCE entre 2 nombres à virgule (1 chiffre décimal)  (Niv.3)"), // 46
        QStringLiteral(" DIFFERENCE entre 2 nombres à virgule (1 chiffre décimal)  (Niv.4)"), // 47
        QStringLiteral(" DIFFERENCE entre un entier de 3 chiffres et un nombre à virgule (1 chiffre décimal)(Niv.5)"), // 48
        QStringLiteral(" DIFFERENCE entre un entier de 1 chiffre et un  nombre à virgule (2 chiff. décimaux)(Niv.4)"), // 49
        QStringLiteral(" DIFFERENCE entre 2 nombres à virgule (1 et 2 chiffres décimaux) (Niv.5)"), // 50
        QStringLiteral(" DIFFERENCE entre 2 nombres à virgule ( 2 chiffres décimaux) (Niv.5)"), // 51
        QStringLiteral(" DIFFERENCE entre un entier de 1 chiffre et un nombre à virgule (3 chiffres décimaux)(Niv.5)"), // 52
        QStringLiteral(" TABLE de multiplication  x 2 (Niv.1) "), // 53
        QStringLiteral(" TABLE de multiplication  x 3 (Niv.1) "), // 54
        QStringLiteral(" TABLE de multiplication  x 4 (Niv.1) "), // 55
        QStringLiteral(" TABLE de multiplication  x 5 (Niv.1) "), // 56
        QStringLiteral(" TABLE de multiplication  x 6 (Niv.1) "), // 57
        QStringLiteral(" TABLE de multiplication  x 7 (Niv.1) "), // 58
        QStringLiteral(" TABLE de multiplication  x 8 (Niv.1) "), // 59
        QStringLiteral(" TABLE de multiplication  x 9 (Niv.1) "), // 60
        QStringLiteral(" TABLES de multiplication (Niv.1) x 3  à  x 9 mélangées"), // 61
        QStringLiteral(" MULTIPLICATION d'un entier de 2 chiffres par 10  (Niv.1)"), // 62
        QStringLiteral(" MULTIPLICATION d'un entier de 2 chiffres par 100  (Niv.1)"), // 63
        QStringLiteral(" MULTIPLICATION d'un entier de 2 chiffres par 1000  (Niv.1)"), // 64
        QStringLiteral(" MULTIPLICATION d'un entier de 2 chiffres par 2 (Niv.2)"), // 65
        QStringLiteral(" x 5 c'est x 10  puis : 2 (Niv.3)  Ex: 25x5 --> 25x10=250   250:2=125 "), // 66
        QStringLiteral(" x 4 c'est x 2   puis x 2 (Niv.3)  Ex: 25x4 --> 25x2=50   50x2=100 "), // 67
        QStringLiteral(" Ex : 25x11 -> 2+5=7. On met le 7 entre le 2 et le 5. Ce qui donne 275. (Niv.4) "), // 68
        QStringLiteral(" 25x9 c'est 25x10=250  puis 250-25=225 (Niv.5)"), // 69
        QStringLiteral(" MULTIPLICATION d'un nombre à virgule avec 1 chiffre décimal par 10 (Niv.2)"), // 70
        QStringLiteral(" MULTIPLICATION d'un nombre à virgule avec 1 chiffre décimal par 100 (Niv.2)"), // 71
        QStringLiteral(" MULTIPLICATION d'un nombre à virgule avec 1 chiffre décimal par 1000 (Niv.3)"), // 72
        QStringLiteral(" MULTIPLICATION d'un nombre à virgule avec 1 chiffre décimal par 2 (Niv.3)"), // 73
        QStringLiteral(" x 5 c'est x 10  puis : 2  (Niv.5)  Ex: 2,5x5 --> 2,5x10=25   25:2=12,5 "), // 74
        QStringLiteral(" x 4 c'est x 2   puis x 2  (Niv.4)  Ex: 2,5x4 --> 2,5x2=5   5x2=10  (Niv.4) "), // 75
        QStringLiteral(" x 25 c'est x 100  puis : 4 (Niv.5) Ex: 1,2x25 --> 1,2x100=120   120:4=30 "), // 76
        QStringLiteral(" Ex : 2,5x11 -> 2+5=7. On met le 7 entre le 2 et le 5. Ce qui donne 27,5. (Niv.5) "), // 77
        QStringLiteral(" 2,5 x 9   c'est   2,5 x 10 = 25 puis 25 - 2,5 = 22,5  (Niv.5)"), // 78
        QStringLiteral(" TABLE de division : 2 (Niv.1) "), // 79
        QStringLiteral(" TABLE de division : 3 (Niv.1) "), // 80
        QStringLiteral(" TABLE de division : 4 (Niv.1) "), // 81
        QStringLiteral(" TABLE de division : 5 (Niv.1) "), // 82
        QStringLiteral(" TABLE de division : 6 (Niv.1) "), // 83
        QStringLiteral(" TABLE de division : 7 (Niv.1) "), // 84
        QStringLiteral(" TABLE de division : 8 (Niv.1) "), // 85
        QStringLiteral(" TABLE de division : 9 (Niv.1) "), // 86
        QStringLiteral(" TABLES de division  :3 à :9 mélangées (Niv.1)"), // 87
        QStringLiteral(" DIVISION par 2 d'un nombre  pair de 2 chiffres maximum (Niv.1) "), // 88
        QStringLiteral(" DIVISION par 2 d'un nombre pair ou impair de 2 chiffres maximum (Niv.2)"), // 89
        QStringLiteral(" DIVISION par 2 d'un nombre pair de 3 chiffres maximum (Niv.2)"), // 90
        QStringLiteral(" DIVISION par 2 d'un nombre pair ou impair de 3 chiffres   (Niv.3)"), // 91
        QStringLiteral(" DIVISION par 4 d'un multiple de 4 de 2 chiffres  (Niv.2)"), // 92
        QStringLiteral(" DIVISION par 4 d'un nombre pair de 2 chiffres (Niv.3)"), // 93
        QStringLiteral(" DIVISION par 4 d'un nombre pair ou impair de 2 chiffres (Niv.4) "), // 94
        QStringLiteral(" DIVISION par 4 d'un multiple de 4 de 3 chiffres  (Niv.3)   "), // 95
        QStringLiteral(" DIVISION par 4 d'un entier pair de 3 chiffres (Niv.4)"), // 96
        QStringLiteral(" DIVISION par 5 d'un nombre pair de 2 chiffres (Niv.4)"), // 97
        QStringLiteral(" DIVISION par 5 d'un entier de 2 chiffres (Niv.5) "), // 98
        QStringLiteral(" DIVISION par 10 d'un entier de 2 chiffres maximum  (Niv.2) "), // 99
        QStringLiteral(" DIVISION par 100 d'un entier de 3 chiffres maximum (Niv.2) "), // 100
        QStringLiteral(" DIVISION par 1000 d'un entier de 4 chiffres maximum (Niv.3) "), // 101
        QStringLiteral(" DIVISION par 10 d'un nombre à virgule à 1 chiffre décimal (Niv.3) "), // 102
        QStringLiteral(" DIVISION par 100 d'un nombre à virgule  à 1 chiffre décimal (Niv.4) "), // 103
        QStringLiteral(" DIVISION par 1000 d'un nombre à virgule à 1 chiffre décimal (Niv.5) "), // 104
    };
    // The list is returned by reference, so a caller that only reads it can keep the reference
    // instead of copying it.
    return d;
}
}
