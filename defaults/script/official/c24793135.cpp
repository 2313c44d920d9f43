// Once per turn: you can excavate the top 3 cards of your Deck; you can add 1 excavated Machine
// monster whose ATK and DEF are equal to your hand, and banish the rest face-down. Each time a
// Machine whose ATK and DEF are equal is Normal or Special Summoned, place 1 counter on this card.
// While it has 10 or more, monsters whose ATK and DEF differ cannot activate their effects on the
// field.
#include "card_script.h"

namespace c24793135 {

constexpr Passcode id = 24793135;
constexpr CounterKind kCounter{0x206};

static bool is_even_machine(Card c) {
  return c.IsMonster() && c.IsRace(RACE_MACHINE) && c.IsDefense(c.GetAttack());
}

static bool exctg(const Call& call) {
  if (call.IsProbe()) return Duel::GetFieldGroupCount(call.tp, LOCATION_DECK) > 2;
  Duel::SetOperationInfo(CATEGORY_REMOVE, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void excop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  if (Duel::GetFieldGroupCount(call.tp, LOCATION_DECK) < 3) return;
  Duel::ConfirmDecktop(call.tp, 3);
  Group excavated = Duel::GetDecktopGroup(call.tp, 3);
  Group candidates =
      excavated.Filter([](Card c) { return is_even_machine(c) && c.IsAbleToHand(); });
  Duel::DisableShuffleCheck();
  if (!candidates.empty() && Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) {
    Card added = step::SelectOne(call.tp, HINTMSG_ATOHAND, candidates);
    step::AddToHand(call.tp, added);
    Duel::ShuffleHand(call.tp);
    excavated.RemoveCard(added);
  }
  Duel::Remove(excavated, POS_FACEDOWN, REASON_EFFECT);
}

static bool countcon(const Call& call) {
  return call.eg.IsExists([](Card c) { return c.IsFaceup() && is_even_machine(c); });
}

static void countop(const Call& call) { call.Handler().AddCounter(kCounter, 1); }

static bool limcon(Effect e) { return e.GetHandler().GetCounter(kCounter) >= 10; }

static bool aclimit(Effect, Effect re, Player) {
  Card c = re.GetHandler();
  return re.GetActivateLocation() == LOCATION_MZONE && re.IsMonsterEffect() &&
         c.IsDefenseAbove(0) && !c.IsDefense(c.GetAttack());
}

static void initial_effect(Card c) {
  c.EnableCounterPermit(kCounter);
  Activation(c).Register();
  Ignition(c, LOCATION_FZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_REMOVE)
      .SetCountLimit(1, id)
      .SetTarget(exctg)
      .SetOperation(excop)
      .Register();
  Watcher(c, LOCATION_FZONE, EVENT_SUMMON_SUCCESS)
      .SetCondition(countcon)
      .SetOperation(countop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
  PlayerEffect(c, LOCATION_FZONE, EFFECT_CANNOT_ACTIVATE, Side::Both)
      .SetCondition(limcon)
      .SetValue(aclimit)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24793135
