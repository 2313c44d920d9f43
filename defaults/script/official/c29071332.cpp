// Once per turn, either equip this card to a face-up monster that you target, or unequip it and
// Special Summon it in Attack Position. While it is so equipped, that monster gains 1000 ATK, and
// when it destroys a monster by battle and sends it to the Graveyard, the opponent takes the
// destroyed monster's ATK as damage.
#include "card_script.h"

namespace c29071332 {

constexpr Passcode id = 29071332;
constexpr Passcode kUsedFlag = id;
constexpr Passcode kEquippedFlag = id + 1;
constexpr SummonOptions kInAttack = {.position = POS_FACEUP_ATTACK};

// The flag outlasts the card's moves between the two rows.
static void use_up_turn(Card c) {
  c.RegisterFlagEffect(kUsedFlag, RESETS_STANDARD_PHASE_END & ~(RESET_TOFIELD | RESET_LEAVE));
}

static bool is_self_equipped(Effect e) { return e.GetHandler().HasFlagEffect(kEquippedFlag); }

static bool eqtg(const Call& call) {
  Card c = call.Handler();
  Query monsters = Both(LOCATION_MZONE).Where(&Card::IsFaceup).Except(c);
  if (call.chkc) return monsters.Matches(call.chkc);
  if (call.IsProbe()) {
    return !c.HasFlagEffect(kUsedFlag) && Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 &&
           Duel::IsExistingTarget(monsters);
  }
  use_up_turn(c);
  step::Target(call.tp, HINTMSG_EQUIP, monsters);
  return step::DeclareSelf(call, CATEGORY_EQUIP, PLAYER_0);
}

static bool eqlimit(Effect e, Card monster) { return monster == e.GetLabelObject<Card>(); }

static void eqop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  Card tc = step::FaceupTarget(call);
  if (!tc || Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0) {
    Duel::SendtoGrave(c, REASON_RULE);
    return;
  }
  if (!Duel::Equip(call.tp, c, tc)) return;
  c.RegisterFlagEffect(kEquippedFlag, RESET_EVENT | RESETS_STANDARD);
  SingleEffect(c, EFFECT_EQUIP_LIMIT)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetLabelObject(tc)
      .SetValue(eqlimit)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .Register();
}

static bool sptg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    return !c.HasFlagEffect(kUsedFlag) && is_self_equipped(call.e) &&
           step::CanSummonSelf(call, kInAttack);
  }
  use_up_turn(c);
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

// The destroyed monster is kept as it reached the Graveyard: one that has moved on since, even
// back to the Graveyard, is a new card and burns for nothing.
static bool damcon(const Call& call) {
  Card wearer = call.Handler().GetEquipTarget();
  Card destroyed = call.eg.GetFirst();
  return is_self_equipped(call.e) && wearer && destroyed.IsReasonCard(wearer) &&
         destroyed.IsLocation(LOCATION_GRAVE) && destroyed.IsMonster() &&
         step::KeepEventCards(call, [destroyed](Card c) { return c == destroyed; });
}

static bool damtg(const Call& call) {
  if (call.IsProbe()) return true;
  Card destroyed = step::KeptEventCards(call, Group(call.eg.GetFirst())).GetFirst();
  if (destroyed) destroyed.CreateEffectRelation(call.e);
  Duel::SetTargetPlayer(call.Opponent());
  return step::Declare(call, CATEGORY_DAMAGE,
                       Amount(call.Opponent(), destroyed ? destroyed.GetAttack() : 0));
}

static void damop(const Call& call) {
  Card destroyed = call.eg.GetFirst();
  if (!destroyed.IsRelateToEffect(call.e) || destroyed.GetAttack() <= 0) return;
  Duel::Damage(Duel::GetChainInfo().target_player, destroyed.GetAttack(), REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Synchro::AddProcedure(c);

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_EQUIP)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(eqtg)
      .SetOperation(eqop)
      .Register();

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::SummonSelf(kInAttack))
      .SetTarget(sptg)
      .Register();

  EquipEffect(c, EFFECT_UPDATE_ATTACK).SetCondition(is_self_equipped).SetValue(1000).Register();

  ForcedTrigger(c, LOCATION_SZONE, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCondition(damcon)
      .SetTarget(damtg)
      .SetOperation(damop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c29071332
