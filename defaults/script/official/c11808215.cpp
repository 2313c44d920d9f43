// When this card is activated: you can add 1 listed card from your Deck to your hand. Once per
// turn, at the start of the Battle Phase: you can have the turn player and then the other player
// each roll a six-sided die; your face-up monsters get the change for the first result and your
// opponent's for the second, until the end of this turn. 1: lose 1000 ATK. 2: gain 1000 ATK. 3:
// lose 500 ATK. 4: gain 500 ATK. 5: ATK is halved. 6: ATK is doubled.
#include "card_script.h"

namespace c11808215 {

constexpr Passcode id = 11808215;
constexpr Passcode kSearched = 47292920;

static void activate(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Query searched = Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return c.IsCode(kSearched) && c.IsAbleToHand();
  });
  step::OfferToHand(call.tp, aux::Stringid(id, 0), searched);
}

static Query faceup_monsters(Player player) {
  return Own(player, LOCATION_MZONE).Where(&Card::IsFaceup);
}

static bool dicetg(const Call& call) {
  if (call.IsProbe())
    return Duel::IsExistingMatchingCard(Both(LOCATION_MZONE).Where(&Card::IsFaceup));
  Duel::SetOperationInfo(CATEGORY_DICE, {.count = 1, .player = PLAYER_ALL});
  return true;
}

static void atkchange(Card source, Card monster, int result) {
  constexpr ResetFlags reset = RESETS_STANDARD_PHASE_END;
  constexpr int kUpdates[] = {0, -1000, 1000, -500, 500};
  if (result <= 4) {
    step::Give(source, monster, EFFECT_UPDATE_ATTACK, kUpdates[result], reset);
  } else {
    int attack = monster.GetAttack();
    step::Give(source, monster, EFFECT_SET_ATTACK_FINAL, result == 5 ? Half(attack) : attack * 2,
               reset);
  }
}

static void diceop(const Call& call) {
  Player turn_player = Duel::GetTurnPlayer();
  std::vector<int> results = Duel::TossDice(turn_player, 1, 1);
  Group mine = Duel::GetMatchingGroup(faceup_monsters(call.tp));
  Group theirs = Duel::GetMatchingGroup(faceup_monsters(call.Opponent()));
  if (mine.empty() && theirs.empty()) return;
  for (Card monster : mine) atkchange(call.Handler(), monster, results[0]);
  for (Card monster : theirs) atkchange(call.Handler(), monster, results[1]);
}

static void initial_effect(Card c) {
  Activation(c).SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH).SetOperation(activate).Register();
  OptionalTrigger(c, LOCATION_FZONE, EVENT_PHASE | PHASE_BATTLE_START)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DICE | CATEGORY_ATKCHANGE)
      .SetCountLimit(1)
      .SetTarget(dicetg)
      .SetOperation(diceop)
      .Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_names = {kSearched}, .roll_dice = true};
}

}  // namespace c11808215
