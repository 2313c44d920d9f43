// States for the group selections of the Noble Knight Xyz monsters' equip, the Trap vault's reveal,
// the split revival after a Fusion that listed CARD_ALBAZ, the Mech Beast field's summit and the
// Pendulum caller's summon between the scales.
#include "pool_states.h"

namespace {

constexpr Passcode kNobleRank4 = 21223277;
constexpr Passcode kHealingArms = 23562407, kDecayingArms = 14745409;
constexpr Passcode kTrapVault = 10307853;
constexpr Passcode kSplitRevival = 1041278;
constexpr Passcode kAlbazFusion = 1906812;  // lists CARD_ALBAZ as material
constexpr Passcode kMechBeastField = 10424147;
constexpr Passcode kPendulumCaller = 11481610;

// The first codes of the plain cards laid, far from the board's own.
constexpr Passcode kFirstTrapName = 990500001;
constexpr Passcode kFirstBeastName = 990500101;
constexpr Passcode kManyCandidates = 990500201;

PrintedData MechBeast(Passcode code) {
  return {.code = code,
          .type = TYPE_MONSTER | TYPE_XYZ | TYPE_EFFECT,
          .setcodes = {SET_SUPER_QUANTAL_MECH_BEAST},
          .attribute = ATTRIBUTE_FIRE,
          .race = RACE_MACHINE,
          .level = 4,
          .attack = 2000,
          .defense = 1000};
}

PrintedData Candidate(Passcode code, Archetype archetype, int level, CardType kind = TYPE_NONE) {
  return {.code = code,
          .type = TYPE_MONSTER | TYPE_EFFECT | kind,
          .setcodes = {archetype},
          .attribute = ATTRIBUTE_DARK,
          .race = RACE_SPELLCASTER,
          .level = level,
          .attack = 1000,
          .defense = 1000,
          .lscale = kind == TYPE_PENDULUM ? 4 : 0,
          .rscale = kind == TYPE_PENDULUM ? 4 : 0};
}

const bool registered = RegisterPoolStates({
    // A Graveyard of forty Noble Arms, twenty of each of two names, with all the Spell & Trap Zones
    // free: up to three with different names.
    {.card = kNobleRank4,
     .effect = 4,
     .board = 4,
     .prepare =
         [](PoolStage& stage) {
           Player tp = stage.card.GetControler();
           for (int i = 0; i < 20; ++i) {
             stage.lay_card(tp, LOCATION_GRAVE, kHealingArms);
             stage.lay_card(tp, LOCATION_GRAVE, kDecayingArms);
           }
         }},
    // A Deck of forty Continuous Traps of five names: one of each.
    {.card = kTrapVault,
     .effect = 4,
     .board = 3,
     .prepare =
         [](PoolStage& stage) {
           for (int i = 0; i < 40; ++i) {
             stage.lay(stage.card.GetControler(), LOCATION_DECK,
                       {.code = kFirstTrapName + i % 5, .type = TYPE_TRAP | TYPE_CONTINUOUS});
           }
         }},
    // The only Fusion Monster the player controls lists CARD_ALBAZ, and both fields have room: the
    // pair is picked among the Graveyards' and banished monsters, either both in Defense Position
    // or one to each field.
    {.card = kSplitRevival,
     .effect = 1,
     .board = 1,
     .prepare =
         [](PoolStage& stage) {
           Player tp = stage.card.GetControler();
           Group fusions =
               Duel::GetFieldGroup(tp, LOCATION_MZONE, LOCATION_NONE).Filter([](Card c) {
                 return c.IsFusionMonster();
               });
           for (Card fusion : fusions) stage.move(fusion, tp, LOCATION_GRAVE, POS_FACEUP);
           stage.lay_card(tp, LOCATION_MZONE, kAlbazFusion);
         }},
    // Forty-five Mech Beasts, two on the field and the rest in the Graveyard, of two names but for
    // one: three with different names go under the summit.
    {.card = kMechBeastField,
     .effect = 3,
     .board = 2,
     .prepare =
         [](PoolStage& stage) {
           Player tp = stage.card.GetControler();
           for (int i = 0; i < 44; ++i) {
             stage.lay(tp, i < 2 ? LOCATION_MZONE : LOCATION_GRAVE,
                       MechBeast(kFirstBeastName + i % 2));
           }
           stage.lay(tp, LOCATION_GRAVE, MechBeast(kFirstBeastName + 2));
         }},
    // Between Pendulum Scales of 1 and 9, a hand of forty candidates, thirty-eight of one name, one
    // Odd-Eyes and one Magician Pendulum monster: up to as many as it drew, with different names.
    {.card = kPendulumCaller,
     .effect = 1,
     .board = 5,
     .prepare =
         [](PoolStage& stage) {
           Player tp = stage.card.GetControler();
           for (int i = 0; i < 38; ++i) {
             stage.lay(tp, LOCATION_HAND, Candidate(kManyCandidates, SET_PERFORMAPAL, 4));
           }
           stage.lay(tp, LOCATION_HAND, Candidate(kManyCandidates + 1, SET_ODD_EYES, 7));
           stage.lay(tp, LOCATION_HAND,
                     Candidate(kManyCandidates + 2, SET_MAGICIAN, 2, TYPE_PENDULUM));
         },
     .seed = 11},  // which says yes to the summon
});

}  // namespace
