// States for the group selections of some cards whose passcodes begin with 2.
#include "card_script.h"
#include "pool_states.h"

namespace {

// The three components of the combined form, and the form itself.
constexpr Passcode kComponents[] = {60999392, 23782705, 96384007};
constexpr Passcode kCombined = 58054262;

// Two Ritual Spells and a Ritual Monster that names each.
constexpr Passcode kNamedSpell = 41182875, kOtherNamedSpell = 23459650;
constexpr Passcode kNamingRitual = 26932788, kOtherNamingRitual = 24175232;

// The names of the materials that the Ojama Spell's Fusion monster lists; no card has them.
constexpr Passcode kMaterials[] = {990200001, 990200002, 990200003, 990200004, 990200005};

PrintedData Monster(Attribute attribute, Race race, int level) {
  return {.type = TYPE_MONSTER | TYPE_EFFECT, .attribute = attribute, .race = race, .level = level};
}

PrintedData Ojama(Passcode code = 0) {
  return {.code = code,
          .type = TYPE_MONSTER | TYPE_NORMAL,
          .setcodes = {SET_OJAMA},
          .attribute = ATTRIBUTE_LIGHT,
          .race = RACE_BEAST,
          .level = 2};
}

const bool registered = RegisterPoolStates({
    // The card beside four components in the Monster Zones and five in the Spell & Trap Zones, all
    // face-up, with the combined form in the Deck: one of each goes, one of them freeing a zone.
    {.card = 22666164,
     .effect = 1,
     .board = 3,
     .prepare =
         [](PoolStage& stage) {
           const Player me = stage.card.GetControler();
           stage.move(stage.card, me, LOCATION_MZONE, POS_FACEUP_ATTACK);
           for (Passcode code : {kComponents[0], kComponents[1], kComponents[2], kComponents[0]}) {
             stage.lay_card(me, LOCATION_MZONE, code);
           }
           for (Passcode code :
                {kComponents[0], kComponents[1], kComponents[2], kComponents[1], kComponents[2]}) {
             stage.lay_card(me, LOCATION_SZONE, code);
           }
           stage.lay_card(me, LOCATION_DECK, kCombined);
         }},
    // Besides the seven Igknight monsters of a full field, five face-up Igknight Spells and an
    // Igknight Field Spell: three go, one of them from a Main Monster Zone.
    {.card = 23296404,
     .effect = 1,
     .board = 0,
     .prepare =
         [](PoolStage& stage) {
           const Player me = stage.card.GetControler();
           for (int i = 0; i < 5; ++i) {
             stage.lay(me, LOCATION_SZONE,
                       {.type = TYPE_SPELL | TYPE_CONTINUOUS, .setcodes = {SET_IGKNIGHT}});
           }
           stage.lay(me, LOCATION_FZONE,
                     {.type = TYPE_SPELL | TYPE_FIELD, .setcodes = {SET_IGKNIGHT}});
         }},
    // In the Graveyard with forty WATER Level 5 monsters of many Types, and only the two Fish make
    // the WATER Xyz that takes Fish alone.
    {.card = 23536866,
     .effect = 1,
     .board = 1,
     .prepare =
         [](PoolStage& stage) {
           const Player me = stage.card.GetControler();
           stage.move(stage.card, me, LOCATION_GRAVE, POS_FACEUP);
           const Card xyz = stage.lay(me, LOCATION_EXTRA,
                                      {.type = TYPE_MONSTER | TYPE_EFFECT | TYPE_XYZ,
                                       .attribute = ATTRIBUTE_WATER,
                                       .race = RACE_FISH,
                                       .level = 5});
           Xyz::AddProcedure(xyz, {.filter = material::OfRace(RACE_FISH), .level = 5, .count = 2});
           constexpr Race kRaces[] = {RACE_AQUA, RACE_SEASERPENT, RACE_WARRIOR, RACE_BEAST,
                                      RACE_DRAGON};
           for (int i = 0; i < 38; ++i) {
             stage.lay(me, LOCATION_GRAVE, Monster(ATTRIBUTE_WATER, kRaces[i % 5], 5));
           }
           for (int i = 0; i < 2; ++i) {
             stage.lay(me, LOCATION_GRAVE, Monster(ATTRIBUTE_WATER, RACE_FISH, 5));
           }
         }},
    // A LIGHT Machine Fusion monster of five named materials, three copies of each in the hand,
    // the Deck and the Graveyard, and Ojama monsters in the hand, the Graveyard and every Monster
    // Zone of a full field: those banished free the zones that the materials need.
    {.card = 2390019,
     .effect = 1,
     .board = 0,
     .prepare =
         [](PoolStage& stage) {
           const Player me = stage.card.GetControler();
           const Card king = stage.lay(me, LOCATION_EXTRA,
                                       {.type = TYPE_MONSTER | TYPE_FUSION,
                                        .attribute = ATTRIBUTE_LIGHT,
                                        .race = RACE_MACHINE,
                                        .level = 6});
           Fusion::AddProcMix(
               king, {kMaterials[0], kMaterials[1], kMaterials[2], kMaterials[3], kMaterials[4]});
           for (int i = 0; i < 13; ++i) stage.lay(me, LOCATION_HAND, Ojama());
           for (int i = 0; i < 14; ++i) stage.lay(me, LOCATION_GRAVE, Ojama());
           for (Location where : {LOCATION_HAND, LOCATION_GRAVE, LOCATION_DECK}) {
             for (Passcode name : kMaterials) {
               stage.lay(me, name == kMaterials[0] ? LOCATION_DECK : where, Ojama(name));
             }
           }
         }},
    // Twenty Ritual Spells of two names in the hand and the Deck, and thirty Ritual Monsters in the
    // Deck, one of them naming each Spell.
    {.card = 24461358,
     .effect = 1,
     .board = 1,
     .prepare =
         [](PoolStage& stage) {
           const Player me = stage.card.GetControler();
           for (int i = 0; i < 5; ++i) {
             for (Location where : {LOCATION_HAND, LOCATION_DECK}) {
               stage.lay_card(me, where, kNamedSpell);
               stage.lay_card(me, where, kOtherNamedSpell);
             }
           }
           for (int i = 0; i < 28; ++i) {
             PrintedData ritual = Monster(ATTRIBUTE_DARK, RACE_SPELLCASTER, 1 + i % 8);
             ritual.type |= TYPE_RITUAL;
             stage.lay(me, LOCATION_DECK, ritual);
           }
           stage.lay_card(me, LOCATION_DECK, kNamingRitual);
           stage.lay_card(me, LOCATION_DECK, kOtherNamingRitual);
         }},
});

}  // namespace
