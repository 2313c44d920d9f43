// 1 Tuner + 1 or more Dragon non-Tuners. Target 1 banished LIGHT or DARK monster; Special Summon
// it. When the opponent activates a monster effect: target 1 banished card; shuffle it into the
// Deck, then destroy that monster if you own the card, or negate the effect if the opponent does.
// Each once per turn by name.
#include "card_script.h"

namespace c27572350 {

constexpr Passcode id = 27572350;

static bool spfilter(Card c) {
  return c.IsFaceup() && c.IsAttribute(ATTRIBUTE_LIGHT | ATTRIBUTE_DARK);
}

static bool tdcon(const Call& call) {
  return call.ep == call.Opponent() && call.re.IsMonsterEffect();
}

static bool tdtg(const Call& call) {
  Query banished = Both(LOCATION_REMOVED).Where(&Card::IsAbleToDeck);
  if (call.IsProbe()) return step::CanTarget(call, banished);
  Card tc = step::Target(call.tp, HINTMSG_TODECK, banished).GetFirst();
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(tc));
  Card activated = call.re.GetHandler();
  if (!tc.IsOwner(call.tp)) {
    Duel::SetOperationInfo(CATEGORY_DISABLE, TheCards(call.eg));
  } else if (activated.IsDestructable() && activated.IsRelateToEffect(call.re)) {
    Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(call.eg, call.tp));
  }
  Duel::SetPossibleOperationInfo(CATEGORY_DESTROY, TheCards(call.eg));
  Duel::SetPossibleOperationInfo(CATEGORY_DISABLE, TheCards(call.eg));
  return true;
}

static void tdop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::SendtoDeck(tc, SEQ_DECKSHUFFLE, REASON_EFFECT) == 0) return;
  if (!tc.IsLocation(LOCATION_DECK | LOCATION_EXTRA)) return;
  if (!tc.IsOwner(call.tp)) {
    Duel::BreakEffect();
    Duel::NegateEffect(call.ev);
  } else if (call.re.GetHandler().IsRelateToEffect(call.re)) {
    Duel::BreakEffect();
    Duel::Destroy(call.eg, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Synchro::AddProcedure(c, {.others = Synchro::NonTuner(material::OfRace(RACE_DRAGON))});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .Does(action::SummonTarget(Anyones(LOCATION_REMOVED, spfilter)))
      .Register();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TODECK | CATEGORY_DESTROY | CATEGORY_DISABLE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCondition(tdcon)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c27572350
