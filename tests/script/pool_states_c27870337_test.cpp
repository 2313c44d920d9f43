// States for the group selections of six cards whose passcodes run from 27870337 to 29369059.
#include "archetype_setcode_constants.h"
#include "pool_states.h"

namespace {

PrintedData SolfachordScale(int scale) {
  return {.type = TYPE_MONSTER | TYPE_EFFECT | TYPE_PENDULUM,
          .setcodes = {SET_SOLFACHORD},
          .attribute = ATTRIBUTE_LIGHT,
          .race = RACE_FAIRY,
          .level = 4,
          .lscale = scale,
          .rscale = scale};
}

PrintedData Rokket(Passcode code) {
  return {.code = code,
          .type = TYPE_MONSTER | TYPE_EFFECT,
          .setcodes = {SET_ROKKET},
          .attribute = ATTRIBUTE_DARK,
          .race = RACE_DRAGON,
          .level = 4};
}

PrintedData Xyz(int rank) {
  return {.type = TYPE_MONSTER | TYPE_EFFECT | TYPE_XYZ,
          .attribute = ATTRIBUTE_WATER,
          .race = RACE_AQUA,
          .level = rank};
}

const bool registered = RegisterPoolStates({
    // The trader on the field, with a Deck of forty Mermail monsters of Levels 1 to 5 to summon
    // from, their Levels adding up to its target's at most.
    {.card = 28577986,
     .effect = 1,
     .board = 2,
     .prepare =
         [](PoolStage& stage) {
           for (int i = 0; i < 40; ++i) {
             stage.lay(PLAYER_0, LOCATION_DECK,
                       {.type = TYPE_MONSTER | TYPE_EFFECT,
                        .setcodes = {SET_MERMAIL},
                        .attribute = ATTRIBUTE_WATER,
                        .race = RACE_AQUA,
                        .level = 1 + i % 5});
           }
         }},
    // The Spell's second option: a Pendulum monster from the hand to the Extra Deck, then a pair
    // of one even and one odd scale from a Deck of forty, all but one of even scales. The seed has
    // the player take the second option.
    {.card = 27870337,
     .effect = 1,
     .board = 0,
     .prepare =
         [](PoolStage& stage) {
           const Player tp = PLAYER_0;
           stage.lay(tp, LOCATION_HAND, SolfachordScale(4));
           for (int i = 0; i < 39; ++i) stage.lay(tp, LOCATION_DECK, SolfachordScale(2 * (i % 6)));
           stage.lay(tp, LOCATION_DECK, SolfachordScale(7));
         },
     .seed = 2},
    // In the Graveyard, once Fusion Summoned: forty Level 6 Fiends there, each of its own
    // Attributes, and one that shares one of them.
    {.card = 28143384,
     .effect = 5,
     .board = 1,
     .prepare =
         [](PoolStage& stage) {
           const Player tp = PLAYER_0;
           stage.move(stage.card, tp, LOCATION_GRAVE, POS_FACEUP);
           stage.card.CompleteProcedure();
           for (int mask = 1; mask <= 40; ++mask) {
             stage.lay(tp, LOCATION_GRAVE,
                       {.type = TYPE_MONSTER | TYPE_EFFECT,
                        .attribute = Attribute(mask),
                        .race = RACE_FIEND,
                        .level = 6});
           }
           stage.lay(tp, LOCATION_GRAVE,
                     {.type = TYPE_MONSTER | TYPE_EFFECT,
                      .attribute = Attribute(23),
                      .race = RACE_FIEND,
                      .level = 7});
         }},
    // On the field: three Ranks revealed from an Extra Deck of fifteen Xyz monsters, only one of
    // them of Rank 6.
    {.card = 28968609,
     .effect = 2,
     .board = 2,
     .prepare =
         [](PoolStage& stage) {
           const Player tp = PLAYER_0;
           for (int rank : {4, 4, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5, 6}) {
             stage.lay(tp, LOCATION_EXTRA, Xyz(rank));
           }
         }},
    // The opponent's Link-4 destroyed, then Rokkets of different names from forty in the hand and
    // the Graveyard, of two names but for one. The seed has the player summon.
    {.card = 29296344,
     .effect = 4,
     .board = 3,
     .prepare =
         [](PoolStage& stage) {
           const Player tp = PLAYER_0;
           stage.lay(PLAYER_1, LOCATION_MZONE,
                     {.type = TYPE_MONSTER | TYPE_EFFECT | TYPE_LINK,
                      .attribute = ATTRIBUTE_DARK,
                      .race = RACE_CYBERSE,
                      .level = 4,
                      .attack = 2500,
                      .markers = LINK_MARKER_BOTTOM_LEFT | LINK_MARKER_BOTTOM |
                                 LINK_MARKER_BOTTOM_RIGHT | LINK_MARKER_TOP});
           constexpr Passcode kBait = 26655293, kSearcher = 25554552, kBooster = 12023931;
           for (int i = 0; i < 10; ++i) stage.lay(tp, LOCATION_HAND, Rokket(kBait));
           for (int i = 0; i < 10; ++i) stage.lay(tp, LOCATION_GRAVE, Rokket(kBait));
           for (int i = 0; i < 19; ++i) stage.lay(tp, LOCATION_GRAVE, Rokket(kSearcher));
           stage.lay(tp, LOCATION_HAND, Rokket(kBooster));
         },
     .seed = 2},
    // Its first option, the only one left with no room to summon and no Field Spell to return:
    // two of seven LIGHT Beasts of the player's and two of eleven cards of the opponent's.
    {.card = 29369059,
     .effect = 1,
     .board = 0,
     .prepare =
         [](PoolStage& stage) {
           const Player tp = PLAYER_0;
           for (Card monster : Duel::GetFieldGroup(tp, LOCATION_MZONE)) {
             stage.move(monster, tp, LOCATION_GRAVE, POS_FACEUP);
           }
           const PrintedData beast = {.type = TYPE_MONSTER | TYPE_EFFECT,
                                      .attribute = ATTRIBUTE_LIGHT,
                                      .race = RACE_BEAST,
                                      .level = 4};
           for (int i = 0; i < 7; ++i) stage.lay(tp, LOCATION_MZONE, beast);
           for (int i = 0; i < 5; ++i) {
             stage.lay(PLAYER_1, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS});
           }
           stage.lay(PLAYER_1, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD});
         }},
});

}  // namespace
