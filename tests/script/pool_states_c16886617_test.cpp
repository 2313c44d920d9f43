// States for the group selections of cards whose passcodes begin with 16 to 18: Tributes from two
// full fields, a banishment granted to an Xyz Monster, a return from a full field and Graveyard,
// and a search of a Deck of one kind.
#include "game.h"
#include "pool_states.h"

namespace {

// Sends every monster on the field to its owner's Graveyard, to free all the Monster Zones.
void ClearMonsterZones(PoolStage& stage) {
  for (Card monster : Duel::GetFieldGroup(PLAYER_0, LOCATION_MZONE, LOCATION_MZONE)) {
    stage.move(monster, monster.GetOwner(), LOCATION_GRAVE, POS_FACEUP);
  }
}

// A monster of the given kind besides an Effect Monster, Level (or Rank) and ATK.
PrintedData Monster(CardType kind, Attribute attribute, Race race, int level, int attack) {
  return {.type = TYPE_MONSTER | TYPE_EFFECT | kind,
          .attribute = attribute,
          .race = race,
          .level = level,
          .attack = attack,
          .defense = 1000};
}

const PrintedData kZeroAttack = Monster(TYPE_NONE, ATTRIBUTE_EARTH, RACE_REPTILE, 4, 0);
const PrintedData kZeroAttackFusion = Monster(TYPE_FUSION, ATTRIBUTE_EARTH, RACE_REPTILE, 6, 0);
const PrintedData kRankFour = Monster(TYPE_XYZ, ATTRIBUTE_DARK, RACE_FIEND, 4, 2500);
const PrintedData kMonster = Monster(TYPE_NONE, ATTRIBUTE_FIRE, RACE_WARRIOR, 4, 1800);
const PrintedData kFusion = Monster(TYPE_FUSION, ATTRIBUTE_LIGHT, RACE_DRAGON, 8, 2500);
const PrintedData kLevelTenBeast = Monster(TYPE_NONE, ATTRIBUTE_LIGHT, RACE_BEAST, 10, 3000);

constexpr Attribute kAttributes[] = {ATTRIBUTE_EARTH, ATTRIBUTE_WATER, ATTRIBUTE_FIRE,
                                     ATTRIBUTE_WIND,  ATTRIBUTE_LIGHT, ATTRIBUTE_DARK};

// A Fusion Monster whose materials name CARD_ALBAZ.
void LayAlbazFusion(PoolStage& stage, Location location) {
  stage.lay(PLAYER_0, location, kFusion).GetMetatable().material = {CARD_ALBAZ};
}

const bool registered = RegisterPoolStates({
    // Both fields full of face-up monsters with 0 ATK, twelve in all with both Extra Monster Zones
    // the player's: its condition and its Tribute.
    {.card = 16886617,
     .effect = 5,
     .board = 1,
     .prepare =
         [](PoolStage& stage) {
           ClearMonsterZones(stage);
           for (int i = 0; i < 7; ++i) {
             stage.lay(PLAYER_0, LOCATION_MZONE, i < 5 ? kZeroAttack : kZeroAttackFusion);
           }
           for (int i = 0; i < 5; ++i) stage.lay(PLAYER_1, LOCATION_MZONE, kZeroAttack);
         }},
    // Attached as the material of a Rank 4 Xyz Monster, which then bears the banishment that it
    // grants, and it is that effect which runs; the opponent's Deck holds 10 Spells and 27 monsters
    // of six Attributes more.
    {.card = 16908882,
     .effect = 5,
     .board = 2,
     .prepare =
         [](PoolStage& stage) {
           Card xyz = stage.lay(PLAYER_0, LOCATION_MZONE, kRankFour);
           Duel::Overlay(xyz, Group::FromCards({stage.card}));
           stage.effect.GetOperation()(Call{.e = stage.effect,
                                            .tp = PLAYER_0,
                                            .eg = Group::FromCards({stage.card}),
                                            .r = REASON_XYZ,
                                            .rp = PLAYER_0});
           for (Effect granted : xyz->effects) {
             if (granted.GetCode() == Code(EVENT_SPSUMMON_SUCCESS)) stage.call.e = granted;
           }
           stage.call.eg = Group::FromCards({xyz});
           for (int i = 0; i < 10; ++i) stage.lay(PLAYER_1, LOCATION_DECK, {.type = TYPE_SPELL});
           for (int i = 0; i < 27; ++i) {
             PrintedData monster = kMonster;
             monster.attribute = kAttributes[i % 6];
             monster.level = 1 + i % 12;
             monster.attack = 100 * i;
             stage.lay(PLAYER_1, LOCATION_DECK, monster);
           }
         }},
    // Five Offerings against seven face-up monsters of the opponent's, both Extra Monster Zones
    // theirs: its condition and its Tributes.
    {.card = 17749468,
     .effect = 5,
     .board = 1,
     .prepare =
         [](PoolStage& stage) {
           ClearMonsterZones(stage);
           for (int i = 0; i < 5; ++i) stage.lay_card(PLAYER_0, LOCATION_MZONE, 85065943);
           for (int i = 0; i < 7; ++i) {
             stage.lay(PLAYER_1, LOCATION_MZONE, i < 5 ? kMonster : kFusion);
           }
         }},
    // Set, with five Fusion Monsters that name CARD_ALBAZ as material on the field and forty in the
    // Graveyard: its probe and its return.
    {.card = 17751597,
     .effect = 1,
     .board = 3,
     .prepare =
         [](PoolStage& stage) {
           stage.move(stage.card, PLAYER_0, LOCATION_SZONE, POS_FACEDOWN);
           for (int i = 0; i < 5; ++i) LayAlbazFusion(stage, LOCATION_MZONE);
           for (int i = 0; i < 40; ++i) LayAlbazFusion(stage, LOCATION_GRAVE);
         }},
    // A Deck of forty Level 10 Beasts more, 34 of one name and 6 of names of their own: its probe
    // and its search.
    {.card = 18458255,
     .effect = 2,
     .board = 2,
     .prepare =
         [](PoolStage& stage) {
           Card named = stage.lay(PLAYER_0, LOCATION_DECK, kLevelTenBeast);
           PrintedData alike = kLevelTenBeast;
           alike.alias = named.GetCode();
           for (int i = 1; i < 34; ++i) stage.lay(PLAYER_0, LOCATION_DECK, alike);
           for (int i = 0; i < 6; ++i) stage.lay(PLAYER_0, LOCATION_DECK, kLevelTenBeast);
         }},
});

}  // namespace
