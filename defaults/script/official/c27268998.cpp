// You can reveal this card in your hand; Set 1 "Metalmorph" Trap directly from your Deck, then
// shuffle this card into the Deck. You can use this effect of this card's name only once per turn.
// Twice per turn, when your opponent activates a monster effect or a Spell card or effect: you can
// target 1 face-up monster your opponent controls; destroy it.
#include "card_script.h"

namespace c27268998 {

constexpr Passcode id = 27268998;

static Query traps(Player tp) {
  return Own(tp, LOCATION_DECK).Where([](Card c) {
    return c.IsSetCard(SET_METALMORPH) && c.IsTrap() && c.IsSSetable();
  });
}

static bool settg(const Call& call) {
  if (call.IsProbe()) {
    return call.Handler().IsAbleToDeck() && Duel::IsExistingMatchingCard(traps(call.tp));
  }
  return step::DeclareSelf(call, CATEGORY_TODECK, PLAYER_0);
}

static void setop(const Call& call) {
  Card trap = step::SelectOne(call.tp, HINTMSG_SET, traps(call.tp));
  if (!trap || Duel::SSet(call.tp, trap) == 0) return;
  if (Card c = step::RelatedSelf(call)) Duel::SendtoDeck(c, SEQ_DECKSHUFFLE, REASON_EFFECT);
}

static bool descon(const Call& call) {
  return call.rp == call.Opponent() && (call.re.IsMonsterEffect() || call.re.IsSpellEffect());
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();

  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK | CATEGORY_SET)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfReveal)
      .SetTarget(settg)
      .SetOperation(setop)
      .Register();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::DestroyTarget(Theirs(LOCATION_MZONE, &Card::IsFaceup)))
      .SetCountLimit(2)
      .SetCondition(descon)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_MAX_METALMORPH},
          .listed_series = {SET_METALMORPH},
          .max_metalmorph_stats = Module::LevelAndRace{5, RACE_FIEND}};
}

}  // namespace c27268998
