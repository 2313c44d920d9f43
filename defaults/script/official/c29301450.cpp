// 2 Effect Monsters. If Link Summoned with a Fusion, Synchro, Xyz or Link Monster: target 1 card on
// the field or in a Graveyard; banish it, and your monsters cannot attack directly this turn. When
// the opponent activates a card or effect: target 2 face-up monsters, including one of yours;
// banish both until the End Phase. Each once per turn.
#include "card_script.h"

namespace c29301450 {

constexpr Passcode id = 29301450;

static void matcheck(Effect e, Card c) {
  AsMaterial as = {c, SUMMON_TYPE_LINK, e.GetHandlerPlayer()};
  auto is_extra = [&](Card m) {
    return m.IsType(TYPE_FUSION | TYPE_SYNCHRO | TYPE_XYZ | TYPE_LINK, as);
  };
  e.GetLabelObject<Effect>().SetLabel(c.GetMaterial().IsExists(is_extra));
}

// A summon only treated as a Link Summon runs no material check and leaves the record of an
// earlier one, which a summon in a turn whose use was spent never read.
static bool rmcon(Effect e) {
  Card c = e.GetHandler();
  return c.IsLinkSummoned() && c.GetMaterialCount() > 0 && e.GetLabel() == 1;
}

static bool rmtg(const Call& call) {
  // The condition has read the record by now, and is not asked again.
  if (call.IsProbe() && !call.chkc) call.e.SetLabel(0);
  Query cards = Both(LOCATION_ONFIELD | LOCATION_GRAVE).Where(&Card::IsAbleToRemove);
  return step::TargetAndDeclare(call, CATEGORY_REMOVE, HINTMSG_REMOVE, cards);
}

static void rmop(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) Duel::Remove(tc, POS_FACEUP, REASON_EFFECT);
  FieldEffect(call.Handler(), EFFECT_CANNOT_DIRECT_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  aux::RegisterClientHint(call.Handler(), call.tp, aux::Stringid(id, 2));
}

static bool pairfilter(Card c) { return c.IsFaceup() && c.IsAbleToRemove(); }

static bool pairtg(const Call& call) {
  if (call.chkc) return false;
  Group monsters = Duel::GetTargetGroup(Both(LOCATION_MZONE).Where(pairfilter));
  auto includes_yours = [&](const Group& pair) {
    return pair.IsExists([&](Card c) { return c.IsControler(call.tp); });
  };
  Pick pick = {.min = 2, .check = includes_yours, .hint = HINTMSG_REMOVE};
  if (call.IsProbe()) return aux::CanSelectGroup(monsters, pick);
  Group pair = aux::SelectUnselectGroup(call.tp, monsters, pick);
  Duel::SetTargetCard(pair);
  return step::Declare(call, CATEGORY_REMOVE, TheCards(pair));
}

static void pairop(const Call& call) {
  Group pair = Duel::GetTargetCards(call.e).Filter(&Card::IsAbleToRemove);
  if (pair.size() == 2)
    aux::RemoveUntil(pair, REASON_EFFECT, call, {.phase = PHASE_END, .flag = id});
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material::OfType(TYPE_EFFECT), .min = 2, .max = 2});

  Effect banish = OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
                      .SetDescription(aux::Stringid(id, 0))
                      .SetCategory(CATEGORY_REMOVE)
                      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
                      .SetCountLimit(1, id)
                      .SetCondition(rmcon)
                      .SetTarget(rmtg)
                      .SetOperation(rmop)
                      .Register();
  SingleEffect(c, EFFECT_MATERIAL_CHECK).SetLabelObject(banish).SetValue(matcheck).Register();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCondition([](const Call& call) { return call.rp == call.Opponent(); })
      .SetTarget(pairtg)
      .SetOperation(pairop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c29301450
