// Activate only if you have 5 or more Spellbook Spells in your Graveyard, and only if you have not
// activated a Spell Card other than a Spellbook Spell this turn. Reveal the top 2 cards of your
// Deck; add the Spellbook Spells among them to your hand, and send them to the Graveyard if you
// cannot. You cannot activate Spell Cards other than Spellbook Spells for the rest of this turn.
// You can activate only 1 card of this name per turn.
#include "families/spellbook.h"

namespace c20822520 {

constexpr Passcode id = 20822520;
constexpr Passcode kOtherSpell = id + 1;  // the player activated a non-Spellbook Spell Card

static void watch(const Call& call) {
  if (call.re.IsHasType(EFFECT_TYPE_ACTIVATE) && call.re.IsSpellEffect() &&
      !call.re.GetHandler().IsSetCard(SET_SPELLBOOK)) {
    Duel::RegisterFlagEffect(call.rp, kOtherSpell, RESET_PHASE | PHASE_END);
  }
}

static bool condition(const Call& call) {
  return Duel::GetMatchingGroupCount(Own(call.tp, LOCATION_GRAVE).Where(spellbook::IsSpell)) >= 5;
}

static bool cost(const Call& call) {
  if (call.IsProbe()) return !Duel::HasFlagEffect(call.tp, kOtherSpell);
  PlayerEffect(call.Handler(), EFFECT_CANNOT_ACTIVATE, Side::You)
      .AddProperty(EFFECT_FLAG_OATH)
      .SetValue([](Effect, Effect re) {
        return re.IsHasType(EFFECT_TYPE_ACTIVATE) && re.IsSpellEffect() &&
               !re.GetHandler().IsSetCard(SET_SPELLBOOK);
      })
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  aux::RegisterClientHint(call.Handler(), call.tp, aux::Stringid(id, 1), {.players = Side::You});
  return true;
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetFieldGroupCount(call.tp, LOCATION_DECK) >= 2 &&
           Duel::GetDecktopGroup(call.tp, 2).IsExists(&Card::IsAbleToHand);
  }
  Duel::SetTargetPlayer(call.tp);
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void activate(const Call&) {
  Player p = Duel::GetChainInfo(0).target_player;
  Duel::ConfirmDecktop(p, 2);
  Group top = Duel::GetDecktopGroup(p, 2);
  if (top.empty()) return;
  Group spells = top.Clone().Match(spellbook::IsSpell);
  if (!spells.empty()) {
    if (spells.GetFirst().IsAbleToHand()) {
      step::AddToHand(p, spells);
      Duel::ShuffleHand(p);
    } else {
      Duel::SendtoGrave(spells, REASON_EFFECT);
    }
  }
  Duel::ShuffleDeck(p);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCondition(condition)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  aux::GlobalCheck(
      id, [c] { DuelWatcher(c, EVENT_CHAINING).SetOperation(watch).RegisterFor(PLAYER_0); });
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SPELLBOOK}};
}

}  // namespace c20822520
