// 2 Level 6 monsters. Without materials, it inflicts double battle damage when it battles a
// monster. Detach 1 material and target 1 of your banished Dinosaurs; Special Summon it. If
// destroyed: shuffle 1 Normal Monster from your Graveyard into the Deck, then you can Special
// Summon this card. Each once per turn by name.
#include "card_script.h"

namespace c30128445 {

constexpr Passcode id = 30128445;

static bool damcon(Effect e) {
  return e.GetHandler().GetOverlayCount() == 0 && e.GetHandler().GetBattleTarget();
}

static bool spfilter(Card c) { return c.IsFaceup() && c.IsRace(RACE_DINOSAUR); }

static Query normal_monsters(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return c.IsType(TYPE_NORMAL) && c.IsAbleToDeck();
  });
}

static bool tdtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(normal_monsters(call));
  Duel::SetOperationInfo(CATEGORY_TODECK, CardsFrom(1, call.tp, LOCATION_GRAVE));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(call.Handler()));
  return true;
}

static void tdop(const Call& call) {
  Card monster = step::SelectOne(call.tp, HINTMSG_TODECK, normal_monsters(call));
  if (!monster) return;
  Duel::HintSelection(monster);
  if (Duel::SendtoDeck(monster, SEQ_DECKSHUFFLE, REASON_EFFECT) == 0) return;
  Card c = step::RelatedSelf(call);
  if (monster.IsLocation(LOCATION_DECK) && c && step::CanSummonSelf(call) && aux::nvfilter(c) &&
      step::AskFollowUp(call.tp, aux::Stringid(id, 2))) {
    Duel::SpecialSummon(c, call.tp);
  }
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 6, .count = 2});

  SingleEffect(c, EFFECT_CHANGE_BATTLE_DAMAGE)
      .SetCondition(damcon)
      .SetValue(aux::ChangeBattleDamage(Side::Opponent, DOUBLE_DAMAGE))
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCost(Cost::DetachFromSelf(1))
      .Does(action::SummonTarget(Yours(LOCATION_REMOVED, spfilter), {},
                                 action::Declared::kActivatingPlayer))
      .Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TODECK | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c30128445
