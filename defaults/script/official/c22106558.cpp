// When an attack is declared involving another face-up Machine you control: you can increase or
// decrease its Level by 1. If a card is in a Field Zone: you can Special Summon this card from your
// hand. You can target 1 face-up Spell or Trap you control; destroy it, and if you do, add 1 WIND
// Machine with 0 ATK from your Deck to your hand. Then for the rest of the turn you cannot Special
// Summon from the Extra Deck, except Machines. Each of the last two effects once per turn.
#include "card_script.h"

namespace c22106558 {

constexpr Passcode id = 22106558;

static bool lvcon(const Call& call) {
  Card m = Duel::GetBattleMonster(call.tp);
  return m && m != call.Handler() && m.IsFaceup() && m.IsRace(RACE_MACHINE) && m.HasLevel();
}

static bool lvtg(const Call& call) {
  if (call.IsProbe()) return true;
  // The battle still names a monster that an earlier link's cost took away; that one is no
  // longer the battling Machine and keeps nothing.
  Card m = Duel::GetBattleMonster(call.tp);
  if (!m || !m.IsRelateToBattle()) {
    call.e.ClearLabelObject();
    return true;
  }
  call.e.SetLabelObject(m);
  m.CreateEffectRelation(call.e);
  Duel::SetOperationInfo(CATEGORY_LVCHANGE, {.cards = m, .count = 1});
  return true;
}

static void lvop(const Call& call) {
  Card m = call.e.GetLabelObject<Card>();
  if (!m || !m.IsRelateToEffect(call.e) || !m.IsFaceup() || !m.IsControler(call.tp) ||
      !m.HasLevel()) {
    return;
  }
  int change = 1;
  if (m.GetLevel() >= 2 &&
      Duel::SelectOption(call.tp, {aux::Stringid(id, 3), aux::Stringid(id, 4)}) == 1) {
    change = -1;
  }
  step::Give(call.Handler(), m, EFFECT_UPDATE_LEVEL, change, RESET_EVENT | RESETS_STANDARD,
             EFFECT_FLAG_CANNOT_DISABLE);
}

static bool spcon(const Call&) { return Duel::IsExistingMatchingCard(Both(LOCATION_FZONE)); }

static bool desfilter(Card c) { return c.IsFaceup() && c.IsSpellTrap(); }

static bool thfilter(Card c) {
  return c.IsAttribute(ATTRIBUTE_WIND) && c.IsRace(RACE_MACHINE) && c.IsAttack(0) &&
         c.IsAbleToHand();
}

static bool destg(const Call& call) {
  Query spells = Own(call.tp, LOCATION_ONFIELD).Where(desfilter);
  if (call.IsProbe()) {
    return step::CanTarget(call, spells) &&
           (call.chkc || Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_DECK).Where(thfilter)));
  }
  step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY, spells);
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void desop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc && Duel::Destroy(tc, REASON_EFFECT) > 0) {
    step::AddToHand(call.tp, Own(call.tp, LOCATION_DECK).Where(thfilter));
  }
  step::LockSpecialSummons(
      call, [](Card m) { return m.IsLocation(LOCATION_EXTRA) && !m.IsRace(RACE_MACHINE); },
      aux::Stringid(id, 5));
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_MZONE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_LVCHANGE)
      .SetCondition(lvcon)
      .SetTarget(lvtg)
      .SetOperation(lvop)
      .Register();

  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 1))
      .SetCondition(spcon)
      .Does(action::SummonSelf())
      .SetCountLimit(1, {id, 0})
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(destg)
      .SetOperation(desop)
      .SetCountLimit(1, {id, 1})
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22106558
