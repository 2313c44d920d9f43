// If this card is destroyed by your opponent's card effect while you control it: Special Summon it
// during your next Standby Phase. If this card inflicts battle damage to your opponent: declare a
// card type; your opponent sends 1 card of that type from their Deck to the Graveyard.
#include "families/goat_revivals.h"

namespace c504700087 {

constexpr Passcode id = 504700087;

static void record(const Call& call) {
  Card c = call.Handler();
  if ((call.r & static_cast<Reason>(0x41)) != static_cast<Reason>(0x41) ||
      c.IsPreviousLocation(LOCATION_SZONE) || call.rp == call.tp ||
      !c.IsPreviousControler(call.tp)) {
    return;
  }
  goat_revivals::RecordArrival(call, id);
}

static bool spcon(const Call& call) { return goat_revivals::RevivalDue(call, id); }

static bool sptg(const Call& call) { return goat_revivals::TargetRevival(call, id); }

static void spop(const Call& call) { goat_revivals::Revive(call, SUMMON_TYPE_NONE); }

static bool damcon(const Call& call) { return call.ep == call.Opponent(); }

static bool tgtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::Hint(HINT_SELECTMSG, call.tp, aux::Stringid(id, 5));
  int kind = Duel::SelectOption(call.tp,
                                {aux::Stringid(id, 1), aux::Stringid(id, 2), aux::Stringid(id, 3)});
  call.e.SetLabel(kind);
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, call.Opponent(), LOCATION_DECK));
  return true;
}

static void tgop(const Call& call) {
  int kind = call.e.GetLabel();
  CardType type = kind == 0 ? TYPE_MONSTER : kind == 1 ? TYPE_SPELL : TYPE_TRAP;
  Card card = step::SelectOne(call.Opponent(), HINTMSG_TOGRAVE,
                              Own(call.Opponent(), LOCATION_DECK).Where([type](Card c) {
                                return c.IsType(type) && c.IsAbleToGrave();
                              }));
  if (card) Duel::SendtoGrave(card, REASON_EFFECT);
}

static void initial_effect(Card c) {
  goat_revivals::AddNextStandbyRevival(c, record, aux::Stringid(id, 4), spcon, sptg, spop);
  ForcedTrigger(c, EVENT_BATTLE_DAMAGE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOGRAVE)
      .SetCondition(damcon)
      .SetTarget(tgtg)
      .SetOperation(tgop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700087
