// Archetypes' own summon procedures, their summoning conditions, and the Reincarnation record.
#include "card_script.h"

namespace {

constexpr Passcode kLiftsMaleficUniqueness = 75223115;  // on a player
constexpr Passcode kPaysForMalefic = 48829461;          // on a card, with a count limit
constexpr Passcode kInfernoidPaysFromField = 34822850;  // on the monster to be summoned
constexpr int kInfernoidStarLimit = 8;

struct ReincarnationRecord {
  bool started = false;
};

// A procedure's target: the cards wait in the label object until the operation pays with them.
bool PickPayment(const Call& call, const Group& pool, Pick pick, StringId hint) {
  pick.hint = hint;
  pick.cancelable = true;
  Group picked = aux::SelectUnselectGroup(call.tp, pool, pick);
  if (picked.empty()) return false;
  call.e.SetLabelObject(picked);
  return true;
}

Group TakePayment(const Call& call) {
  Group payment = call.e.GetLabelObject<Group>();
  call.e.ClearLabelObject();
  return payment;
}

Pick LeavingRoom(Player tp, int count) { return {.min = count, .check = aux::ChkfMMZ(tp)}; }

Group MaleficPayments(Player tp, Passcode code, Location places) {
  auto named = [code](Card c) { return aux::MaleficSummonFilter(c, code); };
  auto substitute = [tp](Card c) { return aux::MaleficSummonSubstitute(c, tp); };
  return Duel::GetMatchingGroup(Own(tp, places).Where(named))
      .Merge(Duel::GetMatchingGroup(Own(tp, LOCATION_ONFIELD | LOCATION_GRAVE).Where(substitute)));
}

Group LavaTributes(Player tp, const Filter& filter) {
  return Duel::GetMatchingGroup(
      Opposing(tp, LOCATION_MZONE).Where(&Card::IsReleasable).Where(filter));
}

Pick LavaPick(Player tp, int count) {
  return {.min = count, .check = [tp](const Group& chosen) { return aux::LavaCheck(chosen, tp); }};
}

bool IsKaiju(Card c) { return c.IsSetCard(SET_KAIJU); }

bool IsEffectOfCard(Effect effect, Passcode name) {
  return effect && effect.GetHandler() && effect.GetHandler().IsCode(name);
}

bool IsUnderSupremeCastle(Effect e) {
  return static_cast<bool>(
      Duel::IsPlayerAffectedByEffect(e.GetHandlerPlayer(), EFFECT_SUPREME_CASTLE));
}

int BitOf(Player player) { return 1 << player.Index(); }

// The players for whom this summon of the monster would be a Reincarnation, a bit for each.
int ReincarnationPlayers(Card monster) {
  Group materials = monster.GetMaterial();
  Passcode name = monster.GetCode();
  auto for_either = [&](SummonType type) {
    AsMaterial as = {monster, type, monster.GetControler()};
    bool found = materials.IsExists([&](Card c) { return c.IsSummonCode(name, as); });
    return found ? BitOf(PLAYER_0) | BitOf(PLAYER_1) : 0;
  };
  auto ritual_of = [&](Player tp) {
    auto counts = [&](Card c) { return aux::ReincarnationRitualFilter(c, monster, name, tp); };
    return materials.IsExists(counts) ? BitOf(tp) : 0;
  };
  if (monster.IsLinkMonster()) return for_either(SUMMON_TYPE_LINK);
  if (monster.IsType(TYPE_FUSION)) return for_either(SUMMON_TYPE_FUSION);
  if (monster.IsRitualMonster()) return ritual_of(PLAYER_0) | ritual_of(PLAYER_1);
  if (monster.IsType(TYPE_SYNCHRO)) return for_either(SUMMON_TYPE_SYNCHRO);
  return monster.IsType(TYPE_XYZ) ? for_either(SUMMON_TYPE_XYZ) : 0;
}

}  // namespace

Effect Card::AddMustBeSpecialSummonedByDarkFusion() const {
  GetMetatable().dark_calling = true;
  Effect limit = SingleEffect(*this, EFFECT_SPSUMMON_CONDITION)
                     .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
                     .SetValue(aux::EvilHeroLimit)
                     .Register();
  aux::addLizardCheck(*this).SetCondition([](Effect e) { return !IsUnderSupremeCastle(e); });
  return limit;
}

bool Card::IsReincarnationSummoned() const {
  int players = 0;
  for (int label : GetFlagEffectLabels(CARD_SALAMANGREAT_SANCTUARY)) players |= label;
  return GetSummonPlayer().IsReal() && (players & BitOf(GetSummonPlayer()));
}

namespace aux {

Filter MaleficUniqueFilter(Card c) {
  c.GetMetatable().has_malefic_unique.AddCard(c);
  return [](Card other) {
    return other.IsSetCard(SET_MALEFIC) &&
           !Duel::IsPlayerAffectedByEffect(other.GetControler(), kLiftsMaleficUniqueness);
  };
}

void AddMaleficSummonProcedure(Card c, Passcode code, Location places, Callback also) {
  SummonProcedure(c, LOCATION_HAND)
      .SetCondition(MaleficSummonCondition(code, places, also))
      .SetTarget(MaleficSummonTarget(code, places))
      .SetOperation(MaleficSummonOperation)
      .Register();
}

bool MaleficSummonFilter(Card c, Passcode code) {
  return (code ? c.IsCode(code) : c.IsSetCard(SET_MALEFIC)) && c.IsAbleToRemoveAsCost();
}

bool MaleficSummonSubstitute(Card c, Player tp) {
  return c.IsHasEffect(kPaysForMalefic, tp) && c.IsAbleToRemoveAsCost();
}

Callback MaleficSummonCondition(Passcode code, Location places, Callback also) {
  return [=](Effect e, Card c) {
    if (also && !also(e, c)) return false;
    return !c || (step::HasRoom(c.GetControler()) &&
                  !MaleficPayments(c.GetControler(), code, places).empty());
  };
}

Callback MaleficSummonTarget(Passcode code, Location places) {
  return [=](const Call& call) {
    return PickPayment(call, MaleficPayments(call.tp, code, places), LeavingRoom(call.tp, 1),
                       HINTMSG_REMOVE);
  };
}

void MaleficSummonOperation(const Call& call) {
  Card payment = TakePayment(call).GetFirst();
  if (!payment) return;
  if (Effect leave = payment.IsHasEffect(kPaysForMalefic, call.tp)) leave.UseCountLimit(call.tp);
  Duel::Remove(payment, POS_FACEUP, REASON_COST);
}

Effect AddLavaProcedure(Card c, const LavaProcedure& procedure) {
  int tributes = std::max(procedure.tributes, 1);
  Filter filter = procedure.filter ? procedure.filter : &Card::IsMonster;
  return SummonProcedure(c, LOCATION_HAND)
      .SetDescription(procedure.description)
      .AddProperty(EFFECT_FLAG_SPSUM_PARAM)
      .SetTargetRange(procedure.position, Side::Opponent)
      .SetValue(procedure.value)
      .SetCondition(LavaCondition(tributes, filter))
      .SetTarget(LavaTarget(tributes, filter))
      .SetOperation(LavaOperation)
      .Register();
}

bool LavaCheck(const Group& tributes, Player tp) {
  return Duel::GetMZoneCount(tp.Opponent(), tributes, {.user = tp}) > 0;
}

Callback LavaCondition(int tributes, Filter filter) {
  return [=](Effect, Card c) {
    if (!c) return true;
    Player tp = c.GetControler();
    return CanSelectGroup(LavaTributes(tp, filter), LavaPick(tp, tributes));
  };
}

Callback LavaTarget(int tributes, Filter filter) {
  return [=](const Call& call) {
    return PickPayment(call, LavaTributes(call.tp, filter), LavaPick(call.tp, tributes),
                       HINTMSG_RELEASE);
  };
}

void LavaOperation(const Call& call) { Duel::Release(TakePayment(call), REASON_COST); }

std::pair<Effect, Effect> AddKaijuProcedure(Card c) {
  c.SetUniqueOnField(Side::You, IsKaiju, LOCATION_MZONE);
  Effect to_opponent = AddLavaProcedure(c, {.position = POS_FACEUP_ATTACK});
  Effect to_self = SummonProcedure(c, LOCATION_HAND)
                       .AddProperty(EFFECT_FLAG_SPSUM_PARAM)
                       .SetTargetRange(POS_FACEUP_ATTACK, Side::You)
                       .SetCondition(KaijuCondition)
                       .Register();
  return {to_opponent, to_self};
}

bool KaijuCondition(Effect, Card c) {
  if (!c) return true;
  Player tp = c.GetControler();
  return step::HasRoom(tp) &&
         Duel::IsExistingMatchingCard(Opposing(tp, LOCATION_MZONE).Where(FaceupFilter(IsKaiju)));
}

bool EvilHeroLimit(Effect e, Effect summoning, Player, SummonType type) {
  return IsEffectOfCard(summoning, CARD_DARK_FUSION) ||
         (Duel::IsPlayerAffectedByEffect(e.GetHandlerPlayer(), SKILL_DARK_UNITY) &&
          IsEffectOfCard(summoning, CARD_SUPER_POLYMERIZATION)) ||
         (IsUnderSupremeCastle(e) && (type & SUMMON_TYPE_FUSION) == SUMMON_TYPE_FUSION);
}

bool FossilLimit(Effect e, Effect summoning) {
  return !e.GetHandler().IsLocation(LOCATION_EXTRA) ||
         IsEffectOfCard(summoning, CARD_FOSSIL_FUSION);
}

void EnableCheckReincarnation(Card) {
  if (std::exchange(Duel::State<ReincarnationRecord>().started, true)) return;
  Effect check = Effect::GlobalEffect()
                     .SetType(EFFECT_TYPE_SINGLE)
                     .SetCode(EFFECT_MATERIAL_CHECK)
                     .SetValue(ReincarnationCheckValue);
  Effect::GlobalEffect()
      .SetType(EFFECT_TYPE_FIELD | EFFECT_TYPE_GRANT)
      .SetLabelObject(check)
      .SetTargetRange(kEveryPlace, kEveryPlace)
      .SetTarget(ReincarnationCheckTarget)
      .RegisterFor(PLAYER_0);
}

bool ReincarnationCheckTarget(Effect, Card c) {
  return c.IsType(TYPE_FUSION | TYPE_RITUAL | TYPE_SYNCHRO | TYPE_XYZ | TYPE_LINK) && c.IsMonster();
}

bool ReincarnationRitualFilter(Card material, Card ritual, Passcode name, Player tp) {
  return material.IsSummonCode(name, {ritual, SUMMON_TYPE_RITUAL, tp}) &&
         material.IsControler(tp) && material.IsLocation(LOCATION_MZONE);
}

void ReincarnationCheckValue(Effect, Card summoned) {
  int players = ReincarnationPlayers(summoned);
  if (players == 0) return;
  summoned.RegisterFlagEffect(CARD_SALAMANGREAT_SANCTUARY,
                              RESET_EVENT | (RESETS_STANDARD & ~RESET_TOFIELD), {.label = players});
}

}  // namespace aux

namespace Infernoid {
namespace {

Location PaymentPlaces(Card c, Player tp) {
  if (Duel::IsPlayerAffectedByEffect(tp, kBanishFromFieldInstead)) {
    return LOCATION_HAND | LOCATION_MZONE;
  }
  Location places = LOCATION_HAND | LOCATION_GRAVE;
  return c.IsHasEffect(kInfernoidPaysFromField) ? places | LOCATION_MZONE : places;
}

Group Payments(Card c, Player tp) {
  return Duel::GetMatchingGroup(Own(tp, PaymentPlaces(c, tp)).Except(c).Where([](Card other) {
    return other.IsSetCard(SET_INFERNOID) && other.IsMonster() && other.IsAbleToRemoveAsCost();
  }));
}

int StarsOfEffectMonsters(Player tp) {
  return Duel::GetFieldGroup(tp, LOCATION_MZONE).GetSum([](Card c) {
    if (c.IsFacedown() || !c.IsEffectMonster()) return 0;
    return c.IsType(TYPE_XYZ) ? c.GetRank() : c.GetLevel();
  });
}

}  // namespace

void RegisterSummonProcedure(Card c, int monsters_to_banish) {
  const int count = monsters_to_banish;
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(false)
      .Register();
  SummonProcedure(c, count > 1 ? LOCATION_HAND | LOCATION_GRAVE : LOCATION_HAND)
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCondition([count](Effect, Card self) {
        if (!self) return true;
        Player tp = self.GetControler();
        return StarsOfEffectMonsters(tp) <= kInfernoidStarLimit &&
               aux::CanSelectGroup(Payments(self, tp), LeavingRoom(tp, count));
      })
      .SetTarget([count](const Call& call) {
        return PickPayment(call, Payments(call.Handler(), call.tp), LeavingRoom(call.tp, count),
                           HINTMSG_REMOVE);
      })
      .SetOperation(
          [](const Call& call) { Duel::Remove(TakePayment(call), POS_FACEUP, REASON_COST); })
      .Register();
}

}  // namespace Infernoid
