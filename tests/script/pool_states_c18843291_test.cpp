// States for the group selections of the Lightsworn Synchro, the HERO Link that reveals a Fusion,
// the Dragon herald, the Utopic revival Spell and the Witchcrafter booster.
#include "game.h"
#include "pool_states.h"

namespace {

constexpr Passcode kFourFold = 29343734;  // a HERO Fusion that names four materials

void LayCopies(PoolStage& stage, Location location, int count, PrintedData row) {
  for (int i = 0; i < count; ++i) stage.lay(stage.card.GetControler(), location, row);
}

const bool registered = RegisterPoolStates({
    // Synchro Summoned with five Lightsworn materials: up to five Lightsworn monsters of different
    // Types from a Deck of forty more, of three Types and every Level.
    {.card = 18843291,
     .effect = 5,
     .board = 0,
     .prepare =
         [](PoolStage& stage) {
           stage.effect.SetLabel(5);
           constexpr Race kTypes[] = {RACE_WARRIOR, RACE_FAIRY, RACE_DRAGON};
           for (int i = 0; i < 40; ++i) {
             stage.lay(PLAYER_0, LOCATION_DECK,
                       {.type = TYPE_MONSTER | TYPE_EFFECT,
                        .setcodes = {SET_LIGHTSWORN},
                        .attribute = ATTRIBUTE_LIGHT,
                        .race = kTypes[i % 3],
                        .level = 1 + i % 12,
                        .attack = 100 * i});
           }
         }},
    // The one Fusion that may be revealed names four materials, and the Deck holds three copies of
    // each: two names of the twelve cards.
    {.card = 19324993,
     .effect = 4,
     .board = 1,
     .prepare =
         [](PoolStage& stage) {
           for (Card other : Duel::GetFieldGroup(PLAYER_0, LOCATION_EXTRA)) {
             if (other != stage.card && !other.GetMetatable().material.empty()) {
               stage.move(other, PLAYER_0, LOCATION_REMOVED, POS_FACEUP);
             }
           }
           const Card fusion = stage.lay_card(PLAYER_0, LOCATION_EXTRA, kFourFold);
           for (int copy = 0; copy < 3; ++copy) {
             for (Passcode name : fusion.GetMetatable().material) {
               stage.lay(PLAYER_0, LOCATION_DECK,
                         {.alias = name,
                          .type = TYPE_MONSTER | TYPE_EFFECT,
                          .setcodes = {SET_ELEMENTAL_HERO},
                          .attribute = ATTRIBUTE_WIND,
                          .race = RACE_WARRIOR,
                          .level = 4});
             }
           }
         }},
    // An Extra Deck of fifteen Dragons of 3000 ATK, three copies of each of five names, besides
    // the board's.
    {.card = 19438484,
     .effect = 1,
     .board = 1,
     .prepare =
         [](PoolStage& stage) {
           for (Passcode name = 5550011; name <= 5550015; ++name) {
             LayCopies(stage, LOCATION_EXTRA, 3,
                       {.code = name,
                        .type = TYPE_MONSTER | TYPE_EFFECT | TYPE_FUSION,
                        .attribute = ATTRIBUTE_DARK,
                        .race = RACE_DRAGON,
                        .level = 8,
                        .attack = 3000});
           }
         }},
    // Forty more monsters in the Graveyard, of every Level but 6 save two, and a Rank 6 LIGHT
    // Utopic Xyz that takes two Level 6 monsters.
    {.card = 20285786,
     .effect = 1,
     .board = 1,
     .prepare =
         [](PoolStage& stage) {
           stage.lay_card(PLAYER_0, LOCATION_EXTRA, 21521304);
           for (int i = 0; i < 38; ++i) {
             const int level = 1 + i % 11;
             stage.lay(PLAYER_0, LOCATION_GRAVE,
                       {.type = TYPE_MONSTER | TYPE_EFFECT,
                        .attribute = ATTRIBUTE_EARTH,
                        .race = RACE_WARRIOR,
                        .level = level < 6 ? level : level + 1,
                        .attack = 100 * i});
           }
           LayCopies(stage, LOCATION_GRAVE, 2,
                     {.type = TYPE_MONSTER | TYPE_EFFECT,
                      .attribute = ATTRIBUTE_EARTH,
                      .race = RACE_WARRIOR,
                      .level = 6});
         }},
    // The card itself, a Spellcaster, attacks an opponent's monster, before damage calculation,
    // with twenty hidden Spells more in the hand, up to three copies of each of seven names.
    {.card = 21522601,
     .effect = 1,
     .board = 2,
     .prepare =
         [](PoolStage& stage) {
           engine::Battle& battle = engine::CurrentBattle();
           battle = {};
           battle.attacker = engine::Fighter::Of(stage.card);
           battle.target = engine::Fighter::Of(Duel::GetFieldCard(PLAYER_1, LOCATION_MZONE, 0));
           battle.declared = true;
           battle.in_damage_step = true;
           for (int i = 0; i < 20; ++i) {
             stage.lay(PLAYER_0, LOCATION_HAND,
                       {.code = Passcode(5560011 + i % 7), .type = TYPE_SPELL});
           }
         }},
});

}  // namespace
