// The Cyberdark monsters' effects that equip a monster from the Graveyard.
#include "card_script.h"

namespace Cyberdark {
namespace {

bool ReachesBothGraveyards(Player tp) {
  return static_cast<bool>(Duel::IsPlayerAffectedByEffect(tp, EFFECT_CYBERDARK_WORLD));
}

// The opponent's Graveyard joins the search only while tp is affected by EFFECT_CYBERDARK_WORLD.
// That is asked anew whenever the query is built, so activation and resolution may search
// different places.
Query Equippable(Player tp, const PlayerFilter& filter) {
  return Places(tp, LOCATION_GRAVE, ReachesBothGraveyards(tp) ? LOCATION_GRAVE : LOCATION_NONE)
      .Where([=](Card c) { return filter(c, tp); });
}

bool HasSpellZone(Player player) { return Duel::GetLocationCount(player, LOCATION_SZONE) > 0; }

bool CanStillEquip(const Call& call) { return HasSpellZone(call.tp) && step::FaceupSelf(call); }

}  // namespace

// Adapts a one-card filter to one that also takes the player, since the uniqueness rule is checked
// for tp. Forbidden cards and those failing that rule are refused before the caller's filter is
// asked.
PlayerFilter EquipFilter(Filter filter) {
  return [filter](Card c, Player tp) {
    return c.CheckUniqueOnField(tp) && !c.IsForbidden() && filter(c);
  };
}

// Pass the same mode here and to EquipOperation: the targeting operation resolves the card that
// EquipTarget_TG chose, while the other one picks its monster only on resolution.
Callback EquipTarget(Filter filter, Mode mode) {
  return (mode.targets ? EquipTarget_TG : EquipTarget_NTG)(EquipFilter(filter), mode.mandatory);
}

Callback EquipOperation(Filter filter, EquipAction equip, Mode mode) {
  return (mode.targets ? EquipOperation_TG : EquipOperation_NTG)(EquipFilter(filter), equip);
}

Callback EquipTarget_TG(PlayerFilter filter, bool mandatory) {
  return [=](const Call& call) {
    Query monsters = Equippable(call.tp, filter);
    if (call.chkc) return monsters.Matches(call.chkc);
    // A mandatory effect passes the probe even with no free Spell & Trap Zone and no monster to
    // equip. An optional one needs both.
    if (call.IsProbe()) {
      return mandatory || (HasSpellZone(call.tp) && Duel::IsExistingTarget(monsters));
    }
    Group target = step::Target(call.tp, HINTMSG_EQUIP, monsters);
    Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, {.cards = target, .count = 1});
    Duel::SetOperationInfo(CATEGORY_EQUIP, {.cards = target, .count = 1});
    return true;
  };
}

Callback EquipTarget_NTG(PlayerFilter filter, bool mandatory) {
  return [=](const Call& call) {
    if (call.IsProbe()) {
      return mandatory ||
             (HasSpellZone(call.tp) && Duel::IsExistingMatchingCard(Equippable(call.tp, filter)));
    }
    Player whose = ReachesBothGraveyards(call.tp) ? PLAYER_ALL : call.tp;
    Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, {.count = 1, .player = whose});
    Duel::SetOperationInfo(CATEGORY_EQUIP, CardsFrom(1, whose, LOCATION_GRAVE));
    return true;
  };
}

Callback EquipOperation_TG(PlayerFilter filter, EquipAction equip) {
  return [=](const Call& call) {
    if (!CanStillEquip(call)) return;
    Card monster = step::RelatedTarget(call);
    // The filter runs again because the target may have stopped qualifying between activation and
    // resolution.
    if (monster && filter(monster, call.tp)) equip.run(call.Handler(), call.e, call.tp, monster);
  };
}

Callback EquipOperation_NTG(PlayerFilter filter, EquipAction equip) {
  return [=](const Call& call) {
    if (!CanStillEquip(call)) return;
    Query monsters = Equippable(call.tp, filter).Where(aux::NecroValleyFilter());
    Card monster = step::SelectOne(call.tp, HINTMSG_EQUIP, monsters);
    if (monster) equip.run(call.Handler(), call.e, call.tp, monster);
  };
}

}  // namespace Cyberdark
