#pragma once

#include <memory>

#include "game/cloud/core/BaseProxy.h"

class UserPetVO;
class crtMaxHeroVO;

// The proxy of the battle pets (table `UserPet`), their list SumSave::CrtAllPet and their battle
// records SumSave::CrtAllPetMaxs.
class PetProxy : public BaseProxy {
public:
    static constexpr const char* NAME = "PetProxy";

    PetProxy();

    // "读取宠物数据": loads the pets when they are not loaded yet.
    void UpdateData() override;

    // ---- battle pets (PetProxy_Pets.cpp) ----
    // The player's `UserPet` rows into SumSave::CrtAllPet, their upgrade rows into
    // SumSave::crtPetUpLvList when those are not loaded, then the battle records.
    void ReadPet();
    // "创建宠物": stores a new pet and adds it to the list.
    void CratePet(const std::shared_ptr<UserPetVO>& pet);
    // "上阵宠物": the given pet (marked by the caller) becomes the only one in battle.
    void GoBattlePet(const std::shared_ptr<UserPetVO>& pet);
    // "刷新宠物升级属性": rebuilds the battle records.
    void RefreshPet();
    // Writes the pet's row, then rebuilds the battle records.
    void RefreshPet(const std::shared_ptr<UserPetVO>& pet);
    // SumSave::CrtAllPetMaxs anew: one record for each of the first four pets.
    void UpdateCrtMax();
    // Fills the battle record of a pet.
    static void ObtainMaxHP(crtMaxHeroVO& record, const UserPetVO& pet);

private:
    void WritePet(const UserPetVO& pet);
};
