/*
 * Builds activations that target one monster and tie the card to it, as an equip card or by a
 * lasting card target. Both procedures turn side and filter into a query and pass it to
 * TargetOneMonster, which serves the check of one card, the probe and the real choice. On
 * resolution TargetToTie yields the monster only while both cards are still related to the effect.
 * The equip procedure also registers an equip limit, by default made from the same side and
 * filter.
 */
#include "equip_procedures.h"

#include "makers.h"
#include "steps.h"

namespace {

bool IsOnSide(Card monster, Side side, Player player) {
  // For Side::Opponent the right-hand comparison is false, so a monster passes when the player
  // does not control it.
  return side == Side::Both || monster.IsControler(player) == (side == Side::You);
}

Query MonstersOn(Side side, Player player) {
  return Places(player, side == Side::Opponent ? LOCATION_NONE : LOCATION_MZONE,
                side == Side::You ? LOCATION_NONE : LOCATION_MZONE);
}

bool TargetOneMonster(const Call& call, const Query& monsters, StringId hint,
                      const TargetStep& further) {
  if (call.chkc) return monsters.Matches(call.chkc);
  // A further step is asked here with an empty monster, so it has to cope with one and can veto
  // the activation.
  if (call.IsProbe()) return Duel::IsExistingTarget(monsters) && (!further || further(call, {}));
  Card monster = step::Target(call.tp, hint, monsters).GetFirst();
  // The answer of the further step is ignored now: the target is already chosen, and the call
  // serves to make its declarations.
  if (monster && further) further(call, monster);
  return true;
}

// Without a target step of the card's own, a card bound by a lasting target declares what each of
// its activation's categories does to the chosen monster.
bool DeclareCategoriesOn(const Call& call, Card monster) {
  if (call.IsProbe() || !monster) return true;
  std::uint64_t categories = call.e.GetCategory();
  // Walks the set bits from the lowest: categories 0b101 declare 1 and then 4. The test for 0 ends
  // the loop when the shift pushes out the top bit, since 0 <= categories would hold forever.
  for (std::uint64_t bit = 1; bit != 0 && bit <= categories; bit <<= 1) {
    if (categories & bit) Duel::SetOperationInfo(static_cast<Category>(bit), TheCards(monster));
  }
  return true;
}

// The link's target, while both it and the activated card are still related to the effect.
Card TargetToTie(const Call& call) {
  Card monster = step::RelatedTarget(call);
  return monster && step::RelatedSelf(call) ? monster : Card();
}

void EquipToTarget(const Call& call) {
  Card monster = TargetToTie(call);
  // A monster turned face-down since it was targeted gets no equip card.
  if (monster && monster.IsFaceup()) Duel::Equip(call.tp, call.Handler(), monster);
}

Callback DefaultEquipLimit(const EquipProcedure& procedure) {
  return [side = procedure.side, filter = procedure.filter](Effect e, Card monster) {
    Player tp = e.GetHandlerPlayer();
    // The filter gets a Call with nothing but the effect and its player filled in. One that reads
    // other fields sees their defaults here, unlike during targeting.
    return IsOnSide(monster, side, tp) && filter(monster, {.e = e, .tp = tp});
  };
}

}  // namespace

Effect aux::AddEquipProcedure(Card c, const EquipProcedure& procedure) {
  // The procedure is captured by value because the effect outlives the argument, which can be a
  // temporary, as in the overload that takes a Filter.
  auto target = [procedure](const Call& call) {
    Query monsters = MonstersOn(procedure.side, call.tp).Where([&](Card monster) {
      return monster.IsFaceup() && procedure.filter(monster, call);
    });
    // The card's own equipping is declared in the real call alone, ahead of the choice of target.
    if (!call.IsProbe() && !call.chkc) {
      Duel::SetOperationInfo(CATEGORY_EQUIP, TheCards(call.Handler()));
    }
    return TargetOneMonster(call, monsters, HINTMSG_EQUIP, procedure.target);
  };
  Effect activation = Activation(c)
                          .SetCategory(CATEGORY_EQUIP)
                          .AddProperty(EFFECT_FLAG_CARD_TARGET, EFFECT_FLAG2_CONTINUOUS_EQUIP)
                          .SetTarget(target)
                          .SetOperation(EquipToTarget)
                          .Register();
  SingleEffect(c, EFFECT_EQUIP_LIMIT)
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetValue(procedure.limit ? procedure.limit : DefaultEquipLimit(procedure))
      .Register();
  return activation;
}

Effect aux::AddEquipProcedure(Card c, Filter filter) {
  return AddEquipProcedure(c, {.filter = std::move(filter)});
}

Effect aux::AddPersistentProcedure(Card c, const PersistentProcedure& procedure) {
  auto target = [procedure](const Call& call) {
    Query monsters = MonstersOn(procedure.side, call.tp).Where([&](Card monster) {
      return procedure.filter(monster, call);
    });
    return TargetOneMonster(call, monsters, HINTMSG_TARGET,
                            procedure.target ? procedure.target : DeclareCategoriesOn);
  };
  auto operation = [procedure](const Call& call) {
    Card monster = TargetToTie(call);
    // A face-up monster is bound even if it no longer passes the filter, whereas a face-down one
    // must still pass it.
    if (monster && (monster.IsFaceup() || procedure.filter(monster, call))) {
      call.Handler().SetCardTarget(monster);
      call.Handler().CreateRelation(monster, RESET_EVENT | RESETS_STANDARD);
    }
    // Runs even if no monster was bound, so the operation cannot take a bound monster for granted.
    procedure.operation(call);
  };
  return Activation(c)
      .AddProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

bool aux::PersistentTargetFilter(Effect e, Card card) {
  return e.GetHandler().IsHasCardTarget(card);
}

bool aux::RemainFieldCost(const Call& call) {
  // The probe must change nothing, and an effect that is not a card activation has no trip to the
  // Graveyard to cancel.
  if (!call.IsProbe() && call.e.IsHasType(EFFECT_TYPE_ACTIVATE)) call.Handler().CancelToGrave();
  return true;
}

// Returned unregistered: the caller adds its target and operation and then calls Register. The
// same goes for WhileEquipped.
Effect SelfEquipActivation(Card c, EventCode event) {
  return Activation(c, event)
      .SetCategory(CATEGORY_EQUIP)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCost(aux::RemainFieldCost);
}

Effect WhileEquipped(Card c, Code code) {
  return EquipEffect(c, code).SetReset(RESET_EVENT | RESETS_STANDARD);
}
