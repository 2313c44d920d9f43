// Cannot be Special Summoned, except from your hand by shuffling all monsters in your Graveyard
// into the Deck. When this card declares an attack: send 1 monster from your hand or Deck to the
// Graveyard; when the monsters this card sent there show five different Forbidden One pieces, you
// win the duel. Gains 1000 ATK for each Normal Monster in your Graveyard. If this face-up card
// would leave the field, banish it instead.
#include "families/exodia.h"

namespace c13893596 {

constexpr Passcode id = 13893596;

static Query grave_monsters(Player tp) { return Own(tp, LOCATION_GRAVE).Where(&Card::IsMonster); }

static bool spcon(Effect, Card c) {
  if (!c) return true;
  Player tp = c.GetControler();
  Group monsters = Duel::GetMatchingGroup(grave_monsters(tp));
  return Duel::GetLocationCount(tp, LOCATION_MZONE) > 0 && !monsters.empty() &&
         !monsters.IsExists([](Card m) { return !m.IsAbleToDeckOrExtraAsCost(); });
}

static void spop(const Call& call) {
  Duel::SendtoDeck(Duel::GetMatchingGroup(grave_monsters(call.tp)), SEQ_DECKSHUFFLE, REASON_COST);
}

static bool tgtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, call.tp, LOCATION_HAND | LOCATION_DECK));
  return true;
}

static void tgop(const Call& call) {
  Card c = call.Handler();
  Card sent = step::SelectOne(call.tp, HINTMSG_TOGRAVE,
                              Own(call.tp, LOCATION_HAND | LOCATION_DECK).Where([](Card m) {
                                return m.IsMonster() && m.IsAbleToGrave();
                              }));
  if (!sent || Duel::SendtoGrave(sent, REASON_EFFECT) == 0 || !sent.IsLocation(LOCATION_GRAVE) ||
      !c.IsRelateToEffect(call.e)) {
    return;
  }
  sent.CreateRelation(c, RESET_EVENT | (RESETS_STANDARD & ~RESET_TURN_SET));
  if (!c.IsFaceup() || !c.IsOriginalCode(id) || !c.IsControler(call.tp)) return;
  Group pieces = Duel::GetMatchingGroup(Own(call.tp, LOCATION_GRAVE).Where([c](Card m) {
    return m.IsRelateToCard(c) && exodia::IsForbiddenOne(m);
  }));
  if (pieces.IsContains(sent) && pieces.GetClassCount(&Card::GetCode) == 5) {
    Duel::Win(call.tp, WIN_REASON_EXODIUS);
  }
}

static int atkval(Effect e, Card) {
  return 1000 *
         Duel::GetMatchingGroupCount(Own(e.GetHandlerPlayer(), LOCATION_GRAVE).Where([](Card m) {
           return m.IsType(TYPE_NORMAL);
         }));
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  exodia::AddSummonCondition(c);

  SummonProcedure(c, LOCATION_HAND)
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCondition(spcon)
      .SetOperation(spop)
      .Register();

  ForcedTrigger(c, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOGRAVE)
      .SetTarget(tgtg)
      .SetOperation(tgop)
      .Register();

  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(atkval).Register();

  SingleEffect(c, EFFECT_LEAVE_FIELD_REDIRECT)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCondition([](Effect e) { return e.GetHandler().IsFaceup(); })
      .SetValue(LOCATION_REMOVED)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_FORBIDDEN_ONE}};
}

}  // namespace c13893596
