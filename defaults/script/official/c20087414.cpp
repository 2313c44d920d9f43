// Special Summon this card as an Effect Monster (Fairy, EARTH, Level 2, ATK 0, DEF 0). It is also
// still a Trap. Once per chain, when your opponent activates a monster effect on the field that
// targets a card you control: you can Set this card in your Spell & Trap Zone, and if you do,
// negate that effect, then if that monster has the highest ATK among their face-up monsters,
// return it to the hand. You can only activate 1 card of this name per turn.
#include "families/trap_monsters.h"

namespace c20087414 {

constexpr Passcode id = 20087414;

constexpr trap_monsters::Form kForm = {.code = id,
                                       .tested = TYPE_MONSTER | TYPE_EFFECT,
                                       .given = TYPE_EFFECT | TYPE_TRAP,
                                       .attack = 0,
                                       .defense = 0,
                                       .level = 2,
                                       .race = RACE_FAIRY,
                                       .attribute = ATTRIBUTE_EARTH,
                                       .by_itself = true,
                                       .full_check = true};

static bool negcon(const Call& call) {
  if (call.rp != call.Opponent() || !call.re.IsMonsterEffect() ||
      !call.re.IsHasProperty(EFFECT_FLAG_CARD_TARGET) || !Duel::IsChainDisablable(call.ev)) {
    return false;
  }
  LinkInfo link = Duel::GetChainInfo(call.ev);
  Player tp = call.tp;
  return link.triggering.location == LOCATION_MZONE &&
         link.target_cards.IsExists([tp](Card c) { return c.IsOnField() && c.IsControler(tp); });
}

static bool negtg(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsSSetable();
  Duel::SetOperationInfo(CATEGORY_DISABLE, {.cards = call.eg, .count = 1});
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, TheCards(call.re.GetHandler()));
  return true;
}

static void negop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || !c.IsLocation(LOCATION_MZONE) || !c.IsSSetable()) return;
  if (Duel::SSet(call.tp, c) == 0 || !Duel::NegateEffect(call.ev)) return;
  Card rc = call.re.GetHandler();
  if (!rc.IsRelateToEffect(call.re) || !rc.IsControler(call.Opponent()) || !rc.IsFaceup()) return;
  int attack = rc.GetAttack();
  if (Duel::IsExistingMatchingCard(Opposing(call.tp, LOCATION_MZONE).Where([attack](Card m) {
        return m.IsFaceup() && m.GetAttack() >= attack + 1;
      }))) {
    return;
  }
  Duel::BreakEffect();
  Duel::SendtoHand(rc, REASON_EFFECT);
}

static bool target(const Call& call) { return trap_monsters::Target(call, kForm); }

static void activate(const Call& call) {
  trap_monsters::Summon(call, kForm, [](Card c) {
    trap_monsters::Give(c, Quick(c, LOCATION_MZONE, EVENT_CHAINING)
                               .SetDescription(aux::Stringid(id, 1))
                               .SetCategory(CATEGORY_DISABLE | CATEGORY_TOHAND | CATEGORY_SET)
                               .SetCountLimit(1, 0, EFFECT_COUNT_CODE_CHAIN)
                               .SetCondition(negcon)
                               .SetTarget(negtg)
                               .SetOperation(negop));
  });
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20087414
