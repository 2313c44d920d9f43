// Must be Special Summoned from your hand by Tributing 2 face-up monsters with 0 ATK on the field.
// You can only control 1 face-up card of this name on the field. Once per turn: you can target 1
// face-up monster your opponent controls; destroy it.
#include "families/reptilianne.h"

namespace c16886617 {

constexpr Passcode id = 16886617;

static Group tributes(Player) {
  return Duel::GetMatchingGroup(Both(LOCATION_MZONE).Where([](Card m) {
    return reptilianne::IsFaceupZeroAttack(m) && m.IsReleasable();
  }));
}

static Pick pair(Player tp) {
  return {.min = 2, .check = aux::ChkfMMZ(tp, 1), .hint = HINTMSG_RELEASE, .cancelable = true};
}

static bool proccon(Effect, Card c) {
  if (!c) return true;
  Player tp = c.GetControler();
  Group pool = tributes(tp);
  return pool.size() >= 2 && aux::CanSelectGroup(pool, pair(tp));
}

static bool proctg(const Call& call) {
  Group picks = aux::SelectUnselectGroup(call.tp, tributes(call.tp), pair(call.tp));
  if (picks.empty()) return false;
  call.e.SetLabelObject(picks);
  return true;
}

static void procop(const Call& call) {
  Group picks = call.e.GetLabelObject<Group>();
  call.e.ClearLabelObject();
  Duel::Release(picks, REASON_COST);
}

static void desop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (tc && tc.IsControler(call.Opponent())) Duel::Destroy(tc, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  c.AddMustBeSpecialSummoned();
  c.SetUniqueOnField(Side::Both, id);

  SummonProcedure(c, LOCATION_HAND)
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCondition(proccon)
      .SetTarget(proctg)
      .SetOperation(procop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget([](const Call& call) {
        return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY,
                                      Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup), 1,
                                      1, call.tp);
      })
      .SetOperation(desop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c16886617
