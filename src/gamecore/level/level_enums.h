#pragma once
// The enumerations of the level model. Their values are stored in player data
// and written in level tables by name, so each converts to and from its names.

#include "engine/scene/enum_names.h"

namespace gamecore {

NAMED_ENUM(LevelType, int, Normal = 0, Endless = 1)

// A level's progress: locked, open, or passed with one to three stars.
NAMED_ENUM(LevelState, int, Lock = -1, Open = 0, Star1 = 1, Star2 = 2, Star3 = 3)

// Whether a prop may be taken into a level.
NAMED_ENUM(PropState, int, Lock = 1, Open = 2, Recommend = 3)

// The props the player takes into a level.
NAMED_ENUM(PropType, int, No_Kao_Hu = 0, Double_Coin = 1, Li_Ke_Shu = 2, Dan_Gao = 3, Auto_Send = 4)

// Marker kinds of prop objects in templates.
NAMED_ENUM(DaoJuType, int, DanGao = 1, BuHuiKaoHu = 2, InstantMake = 3, DoubleCoin = 4)

// Goals (100s), rules (200s), limits (300s) and their endless forms (400s, 500s).
NAMED_ENUM(LevelConditionType, int, None = 0, Money = 101, Zan_Count = 102, Food_Count = 103, No_Kao_Hu = 201,
           No_Abandon = 202, No_Time_Out = 203, Time_Limit = 301, Customer_Limit = 302, Endless_Money = 401,
           Endless_Zan_Count = 402, Endless_Food_Count = 403, Endless_Time = 501, Endless_Customer = 502)

// Which revive a widget asks for: more customers, more time, a broken rule
// forgiven, or more time on the endless clock.
NAMED_ENUM(ReviveType, int, None = 0, Customer_Limit = 1, Time_Limit = 2, No_Kao_Hu = 3, No_Abandon = 4,
           No_Time_Out = 5, Endless_Time_Limit = 6)

// What an endless level gives: a special customer kind, or diamonds.
NAMED_ENUM(EndlessRewardType, int, Customer_Girl_Cut = 0, Customer_Panda_Boy = 1, Customer_Magician = 2,
           Customer_N1_Grandma = 3, Diamond_10 = 4, Diamond_20 = 5, Diamond_50 = 6, Diamond_100 = 7,
           Diamond_200 = 8)

// The story visitors.
NAMED_ENUM(NpcType, int, None = 0, Dog = 1, Girl = 2, Boss = 3, IT = 4, Woman = 5, Boy = 6, Cat = 7,
           Little_Boy = 8, Rapper = 9, Grandpa = 10, Cartoonist = 11, Aunty = 12, College = 13, LittleC = 14,
           RockGirl = 15, Twins = 16, Fisher = 17, Astronaut = 18, Driver = 19, Naturalist = 20,
           Reporter = 21)

}  // namespace gamecore
