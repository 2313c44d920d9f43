// Must be Special Summoned from your hand by Tributing Toon monsters whose Levels total 8 or more:
// one of Level 8 or more, or several below Level 8. While you control a face-up Toon World and
// your opponent controls no face-up Toon monster, this card can attack directly. Once per turn,
// while you control a face-up Toon World, if this card has not declared an attack this turn: you
// can target 1 card on the field; banish it. This card cannot attack the turn you use this effect.
#include "families/toon.h"

namespace c28711704 {

constexpr Passcode id = 28711704;

static Group tributes(Player tp, Card monster) {
  return Duel::GetMatchingGroup(
      Own(tp, LOCATION_HAND | LOCATION_MZONE).Except(monster).Where([](Card c) {
        return c.IsMonster() && toon::IsToon(c) && c.GetLevel() >= 1 && c.IsReleasable();
      }));
}

static int levels(const Group& g) { return g.GetSum(&Card::GetLevel); }

static Pick tribute_pick(Player tp) {
  GroupCheck room = aux::ChkfMMZ(tp, 1);
  return {.min = 1,
          .max = 99,
          .check =
              [room](const Group& g) {
                if (levels(g) < 8) return Verdict(false);
                if (g.size() > 1 && g.IsExists([](Card c) { return c.GetLevel() >= 8; })) {
                  return Verdict(false, true);
                }
                return room(g);
              },
          .hint = HINTMSG_RELEASE,
          .stop = [](const Group& g) { return Verdict(levels(g) >= 8); },
          .cancelable = true};
}

static bool spcon(Effect, Card monster) {
  Player tp = monster.GetControler();
  return aux::CanSelectGroup(tributes(tp, monster), tribute_pick(tp));
}

static bool sptg(const Call& call) {
  Group picked =
      aux::SelectUnselectGroup(call.tp, tributes(call.tp, call.c), tribute_pick(call.tp));
  if (picked.empty()) return false;
  call.e.SetLabelObject(picked);
  return true;
}

static void spop(const Call& call) {
  if (!call.e.HasLabelObject()) return;
  Group picked = call.e.GetLabelObject<Group>();
  call.e.ClearLabelObject();
  Duel::Release(picked, REASON_COST);
}

static bool rmcost(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return c.GetAttackAnnouncedCount() == 0;
  Effect oath =
      SingleEffect(c, EFFECT_CANNOT_ATTACK)
          .SetDescription(aux::SystemString(3206))
          .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_OATH | EFFECT_FLAG_CLIENT_HINT)
          .SetReset(RESETS_STANDARD_PHASE_END);
  c.RegisterEffect(oath, /*forced=*/true);
  return true;
}

static Query banished(const Call&) { return Both(LOCATION_ONFIELD).Where(&Card::IsAbleToRemove); }

static void initial_effect(Card c) {
  c.EnableReviveLimit();

  SummonProcedure(c, LOCATION_HAND)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  toon::AddDirectAttack(c);

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCondition(toon::ControlsWorld)
      .SetCost(rmcost)
      .SetTarget([](const Call& call) {
        return step::TargetAndDeclare(call, CATEGORY_REMOVE, HINTMSG_REMOVE, banished(call));
      })
      .SetOperation(step::BanishTargets)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {toon::kWorld}};
}

}  // namespace c28711704
