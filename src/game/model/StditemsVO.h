/*
 * Plain data with public fields and no methods: numbers start at 0 and texts empty, so a field
 * that the code filling a template leaves out keeps that value.
 */
#pragma once

#include <string>

// One item template of `db_stditems`.
class StditemsVO {
public:
    int Idx = 0;
    std::string Name;
    std::string show_name;
    std::string StdMode;
    int Shape = 0;
    int Quality = 0;
    int Anicount = 0;
    int Source = 0;
    int Reserved = 0;
    std::string Looks;
    int DuraMax = 0;
    int Ac = 0;
    int Ac2 = 0;
    int Mac = 0;
    int Mac2 = 0;
    int Dc = 0;
    int Dc2 = 0;
    int Mc = 0;
    int Mc2 = 0;
    int Sc = 0;
    int Sc2 = 0;
    int Agile = 0;
    int Perception = 0;
    int Constitution = 0;
    int Charm = 0;
    int Price = 0;
    int Stock = 0;
    int Color = 0;
    int OverLap = 0;
};
