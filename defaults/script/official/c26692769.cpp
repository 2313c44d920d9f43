// 2 DARK monsters. Cannot be used as Link Material. You can send 1 Phantom Knights monster from
// your Deck to the Graveyard, and if you do, Set 1 Phantom Knights Spell/Trap from your Deck. If a
// DARK Xyz Monster is Special Summoned to a zone this card points to: you can target 1 card on the
// field; destroy it. You can use each effect of this card's name only once per turn.
#include "families/phantom_knights.h"

namespace c26692769 {

constexpr Passcode id = 26692769;

static bool settable(Card c) { return phantom_knights::IsSpellTrap(c) && c.IsSSetable(); }

static Query sent(Player tp) {
  return Own(tp, LOCATION_DECK).Where([tp](Card c) {
    return c.IsSetCard(SET_THE_PHANTOM_KNIGHTS) && c.IsMonster() && c.IsAbleToGrave() &&
           Duel::IsExistingMatchingCard(Own(tp, LOCATION_DECK).Where(settable).Except(c));
  });
}

static bool tgtg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 &&
           Duel::IsExistingMatchingCard(sent(call.tp));
  }
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void tgop(const Call& call) {
  Card monster = step::SelectOne(call.tp, HINTMSG_TOGRAVE, sent(call.tp));
  if (!monster) return;
  Duel::SendtoGrave(monster, REASON_EFFECT);
  if (!Duel::GetOperatedGroup().IsExists([](Card c) { return c.IsLocation(LOCATION_GRAVE); })) {
    return;
  }
  Query spells = Own(call.tp, LOCATION_DECK).Where(settable);
  if (!Duel::IsExistingMatchingCard(spells)) return;
  Card set = step::SelectOne(call.tp, HINTMSG_SET, spells);
  if (!set) return;
  Duel::BreakEffect();
  Duel::SSet(call.tp, set);
}

static bool descon(const Call& call) {
  Group linked = call.Handler().GetLinkedGroup();
  return call.eg.IsExists([&linked](Card c) {
    return c.IsFaceup() && c.IsAttribute(ATTRIBUTE_DARK) && c.IsType(TYPE_XYZ) &&
           linked.IsContains(c);
  });
}

static bool destg(const Call& call) {
  if (call.chkc) return call.chkc->IsOnField();
  if (call.IsProbe()) return Duel::IsExistingTarget(Both(LOCATION_ONFIELD));
  step::Target(call.tp, HINTMSG_DESTROY, Both(LOCATION_ONFIELD));
  Duel::SetOperationInfo(CATEGORY_DESTROY, CardsFrom(1, PLAYER_ALL, LOCATION_ONFIELD));
  return true;
}

static void initial_effect(Card c) {
  Link::AddProcedure(c, {.filter = material::OfAttribute(ATTRIBUTE_DARK), .min = 2});
  c.EnableReviveLimit();

  SingleEffect(c, EFFECT_CANNOT_BE_LINK_MATERIAL)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(1)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOGRAVE | CATEGORY_SET)
      .SetCountLimit(1, id)
      .SetTarget(tgtg)
      .SetOperation(tgop)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(step::DestroyTargets)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_THE_PHANTOM_KNIGHTS, SET_PHANTOM_KNIGHTS}};
}

}  // namespace c26692769
