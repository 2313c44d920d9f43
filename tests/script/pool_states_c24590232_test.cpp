// States for the group selections of the Graveyard Synchro answer to a direct attack, the
// Extra Deck banishment that counts the cards in play, the self-summon paid with four strong
// monsters, the Marincess surge and the FIRE Link Monster's pair.
#include "archetype_setcode_constants.h"
#include "battle/battle.h"
#include "pool_states.h"

namespace {

constexpr Location kInPlay = LOCATION_ONFIELD | LOCATION_HAND;

PrintedData Monster(CardType kind, int level, Attribute attribute = ATTRIBUTE_EARTH) {
  return {.type = TYPE_MONSTER | TYPE_EFFECT | kind,
          .attribute = attribute,
          .race = RACE_WARRIOR,
          .level = level,
          .attack = 1000,
          .defense = 1000};
}

// Sends the player's monsters on the field to the Graveyard, to lay others in their zones.
void ClearMonsters(PoolStage& stage, Player side) {
  for (Card c : Duel::GetFieldGroup(side, LOCATION_MZONE)) {
    stage.move(c, side, LOCATION_GRAVE, POS_FACEUP);
  }
}

// The opponent's monster declares a direct attack.
void DeclareDirectAttack(Card attacker) {
  engine::Battle& battle = engine::CurrentBattle();
  battle.attacker = engine::Fighter::Of(attacker);
  battle.target = {};
  battle.declared = true;
}

// Graveyard Synchro: an attack to negate, a Level 8 Synchro Monster as the only one in the Extra
// Deck, and a Graveyard of some fifty non-Tuners of many Levels, seven of them Level 1 to make it
// with a Level 1 Tuner.
void GraveSynchro(PoolStage& stage) {
  const Player tp = stage.card.GetControler();
  for (Card c : Duel::GetFieldGroup(tp, LOCATION_EXTRA)) {
    stage.move(c, tp, LOCATION_REMOVED, POS_FACEUP);
  }
  stage.lay(tp, LOCATION_EXTRA, Monster(TYPE_SYNCHRO, 8));
  stage.lay(tp, LOCATION_GRAVE, Monster(TYPE_TUNER, 1));
  for (int i = 0; i < 7; ++i) stage.lay(tp, LOCATION_GRAVE, Monster(TYPE_NONE, 1));
  for (int i = 0; i < 24; ++i) stage.lay(tp, LOCATION_GRAVE, Monster(TYPE_NONE, 2 + 2 * (i % 6)));
  DeclareDirectAttack(Duel::GetFieldGroup(tp.Opponent(), LOCATION_MZONE)[0]);
}

// Graveyard Synchro, where only the seven Level 1 non-Tuners with the Level 1 Tuner make the Level
// 8 Synchro Monster: the player's field and Graveyard emptied, and forty non-Tuners laid there, the
// others all of Levels above 8.
void GraveSynchroOfAllOnes(PoolStage& stage) {
  const Player tp = stage.card.GetControler();
  for (Card c : Duel::GetFieldGroup(tp, LOCATION_EXTRA | LOCATION_MZONE | LOCATION_GRAVE)) {
    stage.move(c, tp, LOCATION_REMOVED, POS_FACEUP);
  }
  stage.lay(tp, LOCATION_EXTRA, Monster(TYPE_SYNCHRO, 8));
  stage.lay(tp, LOCATION_GRAVE, Monster(TYPE_TUNER, 1));
  for (int i = 0; i < 7; ++i) stage.lay(tp, LOCATION_GRAVE, Monster(TYPE_NONE, 1));
  for (int i = 0; i < 33; ++i) stage.lay(tp, LOCATION_GRAVE, Monster(TYPE_NONE, 9 + i % 4));
  DeclareDirectAttack(Duel::GetFieldGroup(tp.Opponent(), LOCATION_MZONE)[0]);
}

// Extra Deck banishment: the hands emptied into the Decks, so that a Fusion Monster and two Xyz
// Monsters of one Rank add up to the cards left in play, and a banishment of some forty Fusion and
// Xyz Monsters from which a pair matches one of the opponent's monsters.
void ExtraBanishment(PoolStage& stage) {
  const Player tp = stage.card.GetControler();
  for (Player side : {tp, tp.Opponent()}) {
    for (Card c : Duel::GetFieldGroup(side, LOCATION_HAND)) {
      if (c != stage.card) stage.move(c, side, LOCATION_DECK, POS_FACEDOWN_DEFENSE);
    }
  }
  const int total = Duel::GetFieldGroupCount(tp, kInPlay, kInPlay);
  const int rank = (total - 1) / 2;
  stage.lay(tp, LOCATION_EXTRA, Monster(TYPE_FUSION, total - 2 * rank));
  for (int i = 0; i < 2; ++i) stage.lay(tp, LOCATION_EXTRA, Monster(TYPE_XYZ, rank));
  constexpr int kFusionLevels[] = {1, 2, 3, 6};
  for (int i = 0; i < 18; ++i) {
    stage.lay(tp, LOCATION_REMOVED, Monster(TYPE_FUSION, kFusionLevels[i % 4]));
    stage.lay(tp, LOCATION_REMOVED, Monster(TYPE_XYZ, 1 + i % 5));
  }
}

// Self-summon: forty monsters of 2400 ATK and 1000 DEF in the Deck.
void StrongDeck(PoolStage& stage) {
  PrintedData strong = Monster(TYPE_NONE, 7);
  for (int i = 0; i < 40; ++i) {
    strong.attack = 2400 + 100 * (i % 5);
    stage.lay(stage.card.GetControler(), LOCATION_DECK, strong);
  }
}

// Marincess surge: the player's seven monsters all face-up Marincess Link Monsters.
void MarincessLinks(PoolStage& stage) {
  const Player tp = stage.card.GetControler();
  ClearMonsters(stage, tp);
  for (int i = 0; i < 7; ++i) {
    const int rating = 1 + i % 3;
    constexpr LinkMarker kMarkers[] = {
        LINK_MARKER_BOTTOM, LINK_MARKER_BOTTOM_LEFT | LINK_MARKER_BOTTOM_RIGHT,
        LINK_MARKER_BOTTOM_LEFT | LINK_MARKER_BOTTOM | LINK_MARKER_BOTTOM_RIGHT};
    stage.lay(tp, LOCATION_MZONE,
              {.type = TYPE_MONSTER | TYPE_EFFECT | TYPE_LINK,
               .setcodes = {SET_MARINCESS},
               .attribute = ATTRIBUTE_WATER,
               .race = RACE_CYBERSE,
               .level = rating,
               .attack = 1000,
               .markers = kMarkers[rating - 1]});
  }
}

// FIRE Link Monster: the player's seven monsters all face-up FIRE ones, beside the opponent's five,
// which are the monsters just Special Summoned to the opponent's field.
void FireField(PoolStage& stage) {
  const Player tp = stage.card.GetControler();
  ClearMonsters(stage, tp);
  for (int i = 0; i < 7; ++i) {
    stage.lay(tp, LOCATION_MZONE, Monster(TYPE_NONE, 1 + i, ATTRIBUTE_FIRE));
  }
  stage.call.eg = Duel::GetFieldGroup(tp.Opponent(), LOCATION_MZONE);
  stage.call.ep = tp.Opponent();
}

const bool registered = RegisterPoolStates({
    {.card = 24590232, .effect = 1, .board = 1, .prepare = GraveSynchro},
    {.card = 24590232, .effect = 1, .board = 1, .prepare = GraveSynchroOfAllOnes},
    {.card = 25096909, .effect = 1, .board = 2, .prepare = ExtraBanishment},
    {.card = 26364381, .effect = 1, .board = 1, .prepare = StrongDeck},
    {.card = 27012990, .effect = 1, .board = 0, .prepare = MarincessLinks},
    {.card = 2772337, .effect = 6, .board = 0, .prepare = FireField},
});

}  // namespace
