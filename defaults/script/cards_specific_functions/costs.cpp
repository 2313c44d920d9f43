// Costs, and the cards that may pay in their place.
#include "card_script.h"
#include "payments.h"

// ---- The Ice Barrier monsters' discard cost, and the card that may pay in its place.

namespace aux {

bool IceBarrierDiscardFilter(Card c, Player tp) {
  return c.IsHasEffect(EFFECT_ICEBARRIER_REPLACE, tp) && c.IsAbleToRemoveAsCost();
}

GroupCheck IceBarrierDiscardGroup(Player tp, int min) {
  return [=](const Group& chosen) {
    int replacements = chosen.FilterCount([tp](Card c) { return IceBarrierDiscardFilter(c, tp); });
    return Verdict(replacements <= 1 && chosen.size() >= min, replacements > 1);
  };
}

Callback IceBarrierDiscardCost(const IceBarrierCost& cost) {
  return [cost](const Call& call) -> int {
    Player tp = call.tp;
    Filter payable = cost.discard ? Filter(&Card::IsDiscardable) : &Card::IsAbleToGraveAsCost;
    Group hand = Duel::GetMatchingGroup(Own(tp, LOCATION_HAND).Where(cost.filter).Where(payable));
    Group replacements = Duel::GetMatchingGroup(
        Own(tp, LOCATION_GRAVE).Where([tp](Card c) { return IceBarrierDiscardFilter(c, tp); }));
    if (call.IsProbe()) return hand.size() + (replacements.empty() ? 0 : 1) >= cost.min;

    Group chosen = SelectUnselectGroup(tp, hand + replacements,
                                       {.min = cost.min,
                                        .max = cost.max,
                                        .check = IceBarrierDiscardGroup(tp, cost.min),
                                        .hint = Stringid(CARD_REVEALER_ICEBARRIER, 1)});
    int moved = 0;
    if (Card replacement = (chosen & replacements).GetFirst()) {
      replacement.IsHasEffect(EFFECT_ICEBARRIER_REPLACE, tp).UseCountLimit(tp);
      moved += Duel::Remove(replacement, POS_FACEUP, REASON_COST);
      chosen.RemoveCard(replacement);
    }
    if (chosen.empty()) return moved;
    return moved +
           Duel::SendtoGrave(chosen, cost.discard ? REASON_COST | REASON_DISCARD : REASON_COST);
  };
}

}  // namespace aux

// ---- The Witchcrafter monsters' costs, and the effect that pays in their place.

namespace Witchcrafter {
namespace {

// By the time of the payment the monster may have been Tributed, so the link is asked instead.
bool IsCostOfOwnMonster(Effect, const Call& cost) {
  if (cost.IsProbe()) {
    Card c = cost.Handler();
    return c.IsSetCard(SET_WITCHCRAFTER) && c.IsControler(cost.tp) && c.IsLocation(LOCATION_MZONE);
  }
  return Chain::IsTriggeringSetcode(0, SET_WITCHCRAFTER) && Chain::IsTriggeringPlayer(0, cost.tp) &&
         Chain::IsTriggeringLocation(0, LOCATION_MZONE);
}

}  // namespace

bool DiscardCost(const Call& call) {
  static const Callback cost = Cost::Replaceable(Cost::Discard(&Card::IsSpell));
  return static_cast<bool>(cost(call));
}

bool TributeAndDiscardCost(const Call& call) {
  static const Callback cost = Cost::AND({Cost::SelfTribute, DiscardCost});
  return static_cast<bool>(cost(call));
}

Effect CreateCostReplaceEffect(Card c) {
  return PlayerEffect(c, EFFECT_COST_REPLACE, Side::You).SetValue(IsCostOfOwnMonster);
}

}  // namespace Witchcrafter

// ---- The S-Force monsters' cost, and the columns that they watch.

namespace SForce {

bool BanishCost(const Call& call) {
  static const Callback cost = Cost::Replaceable(
      Cost::Banish(Yours(LOCATION_HAND, [](Card c) { return c.IsSetCard(SET_S_FORCE); })));
  return static_cast<bool>(cost(call));
}

bool ColumnTarget(Effect e, Card card) {
  return card.GetColumnGroup().IsExists([tp = e.GetHandlerPlayer()](Card c) {
    return c.IsControler(tp) && c.IsFaceup() && c.IsMonster() && c.IsSetCard(SET_S_FORCE);
  });
}

}  // namespace SForce

// ---- The Drytron cost: a Tribute, and no summons of monsters that can be Normal Summoned.

namespace Drytron {
namespace {

bool TributeLeavingRoom(const Call& call) {
  auto suits = [tp = call.tp](Card c) {
    return ((c.IsSetCard(SET_DRYTRON) && c.IsMonster()) || c.IsRitualMonster()) &&
           (c.IsControler(tp) || c.IsFaceup()) && Duel::GetMZoneCount(tp, c) > 0;
  };
  return aux::PayWithTributes(call, {.filter = suits, .from_hand = true, .except = call.Handler()});
}

bool HasRoomWithoutTribute(Effect, const Call& cost) { return step::HasRoom(cost.tp); }

bool ForswearSummonableMonsters(const Call& call) {
  Passcode id = call.Handler().GetOriginalCode();
  if (call.IsProbe()) return Duel::GetCustomActivityCount(id, call.tp, ACTIVITY_SPSUMMON) == 0;
  step::LockSpecialSummons(call, &Card::IsSummonableCard, aux::Stringid(id, 1), EFFECT_FLAG_OATH);
  return true;
}

}  // namespace

bool TributeCost(const Call& call) {
  static const Callback cost = Cost::AND(
      {Cost::Replaceable(TributeLeavingRoom, HasRoomWithoutTribute), ForswearSummonableMonsters});
  return static_cast<bool>(cost(call));
}

}  // namespace Drytron

// ---- The Dragon Rulers' costs: this card and another from the hand.

namespace DragonRuler {
namespace {

// `own_part` gives only its probe and its tags, since the two cards are discarded together.
Callback DiscardTogether(Cost::Tagged own_part, Filter other) {
  Callback cost = [=](const Call& call) {
    return payments::DiscardWithAnother(call, other) && (!call.IsProbe() || own_part(call));
  };
  return cost.WithTags(own_part.tags);
}

}  // namespace

Callback SelfDiscardToGraveCost(Attribute attribute) {
  return DiscardTogether(Cost::SelfDiscardToGrave, [attribute](Card c) {
    return c.IsAttribute(attribute) && c.IsAbleToGraveAsCost();
  });
}

Callback SelfDiscardCost(Attribute attribute) {
  return DiscardTogether(Cost::SelfDiscard, [attribute](Card c) {
    return c.IsAttribute(attribute) || c.IsRace(RACE_DRAGON);
  });
}

}  // namespace DragonRuler
