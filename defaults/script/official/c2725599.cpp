// 2+ FIRE monsters. You can Special Summon this card only once per turn. If this card is Link
// Summoned: you can add 1 Hydrant or its partner card from your Deck or Graveyard to your hand. If
// you activate a Rescue-ACE Quick-Play Spell or Normal Trap Card: you can target 1 card your
// opponent controls; destroy it. You can use this effect of this card's name twice per turn.
#include "families/rescue_ace.h"

namespace c2725599 {

constexpr Passcode id = 2725599;
constexpr Passcode kPartner = 63899465;

static Query fetched(const Call& call) {
  return Own(call.tp, LOCATION_DECK | LOCATION_GRAVE).Where([](Card c) {
    return c.IsCode({CARD_R_ACE_HYDRANT, kPartner}) && c.IsAbleToHand();
  });
}

static bool thcon(const Call& call) { return call.Handler().IsLinkSummoned(); }

static bool thtg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_TOHAND, fetched(call));
}

static void thop(const Call& call) { rescue_ace::Search(call, fetched(call)); }

static bool descon(const Call& call) {
  Card rc = call.re.GetHandler();
  return call.rp == call.tp && call.re.IsSpellTrapEffect() &&
         call.re.IsHasType(EFFECT_TYPE_ACTIVATE) && rescue_ace::Is(rc) &&
         (rc.IsQuickPlaySpell() || rc.IsNormalTrap());
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material::OfAttribute(ATTRIBUTE_FIRE), .min = 2});
  c.SetSPSummonOnce(id);

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(2, id)
      .SetCondition(descon)
      .SetTarget([](const Call& call) {
        return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY,
                                      Opposing(call.tp, LOCATION_ONFIELD), 1, 1, call.tp);
      })
      .SetOperation(step::DestroyTargets)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id, CARD_R_ACE_HYDRANT, kPartner},
          .listed_series = {SET_RESCUE_ACE}};
}

}  // namespace c2725599
