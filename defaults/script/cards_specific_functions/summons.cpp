// Summon procedures, summon limits and the records of how monsters were summoned.
#include "card_script.h"
#include "payments.h"

// ---- The Malefic monsters' summon procedure, and the rule that only one may be on the field.

namespace {

constexpr Passcode kLiftsMaleficUniqueness = 75223115;  // on a player
constexpr Passcode kPaysForMalefic = 48829461;          // on a card, with a count limit

// Two pools are joined: cards that fit `code` within `places`, and substitutes, which may lie
// anywhere on the player's field or in their Graveyard whatever `places` says. The condition and
// the target both draw on this group, so they agree on what can pay.
Group MaleficPayments(Player tp, Passcode code, Location places) {
  auto named = [code](Card c) { return aux::MaleficSummonFilter(c, code); };
  auto substitute = [tp](Card c) { return aux::MaleficSummonSubstitute(c, tp); };
  return Duel::GetMatchingGroup(Own(tp, places).Where(named))
      .Merge(Duel::GetMatchingGroup(Own(tp, LOCATION_ONFIELD | LOCATION_GRAVE).Where(substitute)));
}

}  // namespace

namespace aux {

// Calling this has a side effect: it enters the card in its metatable's group before it builds the
// predicate. The predicate asks about the controller of the other card, so a player under
// kLiftsMaleficUniqueness has none of their monsters counted.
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

// A `code` of 0 stands for no particular name, and then any card of the Malefic archetype will do.
bool MaleficSummonFilter(Card c, Passcode code) {
  return (code ? c.IsCode(code) : c.IsSetCard(SET_MALEFIC)) && c.IsAbleToRemoveAsCost();
}

bool MaleficSummonSubstitute(Card c, Player tp) {
  return c.IsHasEffect(kPaysForMalefic, tp) && c.IsAbleToRemoveAsCost();
}

// `also` may be empty. When given, it runs before the null test, so it has to cope with a null
// card. With no card to judge, the rest of the condition counts as met.
Callback MaleficSummonCondition(Passcode code, Location places, Callback also) {
  return [=](Effect e, Card c) {
    if (also && !also(e, c)) return false;
    // HasRoom is told the player alone and so cannot take account of a zone that the payment would
    // free. The target's ChkfMMZ check judges the chosen card itself.
    return !c || (step::HasRoom(c.GetControler()) &&
                  !MaleficPayments(c.GetControler(), code, places).empty());
  };
}

Callback MaleficSummonTarget(Passcode code, Location places) {
  return [=](const Call& call) {
    return payments::Choose(call, MaleficPayments(call.tp, code, places),
                            {.check = ChkfMMZ(call.tp)}, HINTMSG_REMOVE);
  };
}

void MaleficSummonOperation(const Call& call) {
  // Takes what the target stored through payments::Choose, so the target has to run first. An
  // empty choice gives a null card, and then nothing is banished or counted.
  Card payment = payments::Take(call).GetFirst();
  if (!payment) return;
  // The effect is looked up before the banishing, while the card is still where it was chosen. A
  // card that fits by name but also bears the substitute effect uses up the limit as well.
  if (Effect leave = payment.IsHasEffect(kPaysForMalefic, call.tp)) leave.UseCountLimit(call.tp);
  Duel::Remove(payment, POS_FACEUP, REASON_COST);
}

}  // namespace aux

// ---- Summons to the opponent's field by Tributing their monsters, the Kaijus' among them.

namespace {

Group LavaTributes(Player tp, const Filter& filter) {
  return Duel::GetMatchingGroup(
      Opposing(tp, LOCATION_MZONE).Where(&Card::IsReleasable).Where(filter));
}

// The lambda holds `tp` by value because the Pick is used after this function has returned.
Pick LavaPick(Player tp, int count) {
  return {.min = count, .check = [tp](const Group& chosen) { return aux::LavaCheck(chosen, tp); }};
}

bool IsKaiju(Card c) { return c.IsSetCard(SET_KAIJU); }

}  // namespace

namespace aux {

// The procedure is split in three: the condition asks whether a valid set of tributes exists, the
// target lets the player choose one, and the operation Tributes it. EFFECT_FLAG_SPSUM_PARAM makes
// SetTargetRange carry the position and the side instead of a range.
Effect AddLavaProcedure(Card c, const LavaProcedure& procedure) {
  // At least one Tribute is asked for: 0 becomes 1, while 3 stays 3.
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

// Counts the opponent's zones as if the tributes had already gone. If all their zones are full,
// the tributes themselves can make the room, so the group has to be judged as a whole.
bool LavaCheck(const Group& tributes, Player tp) {
  return Duel::GetMZoneCount(tp.Opponent(), tributes, {.user = tp}) > 0;
}

// Uses the same pool and the same Pick as LavaTarget, so that a summon allowed here has a choice
// that the target will accept.
Callback LavaCondition(int tributes, Filter filter) {
  return [=](Effect, Card c) {
    if (!c) return true;
    Player tp = c.GetControler();
    return CanSelectGroup(LavaTributes(tp, filter), LavaPick(tp, tributes));
  };
}

Callback LavaTarget(int tributes, Filter filter) {
  return [=](const Call& call) {
    return payments::Choose(call, LavaTributes(call.tp, filter), LavaPick(call.tp, tributes),
                            HINTMSG_RELEASE);
  };
}

void LavaOperation(const Call& call) { Duel::Release(payments::Take(call), REASON_COST); }

// Registers two separate procedures. The first Tributes an opponent's monster and summons to their
// field; the second has no target or operation, so it costs nothing but needs a Kaiju facing the
// player.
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

}  // namespace aux

// ---- The Evil HERO and Fossil Fusion Monsters, which only their archetype's Spell can summon.

namespace {

// A summon may come with no effect, and an effect may have no handler, so both are tested before
// the name is read.
bool IsEffectOfCard(Effect effect, Passcode name) {
  return effect && effect.GetHandler() && effect.GetHandler().IsCode(name);
}

bool IsUnderSupremeCastle(Effect e) {
  return static_cast<bool>(
      Duel::IsPlayerAffectedByEffect(e.GetHandlerPlayer(), EFFECT_SUPREME_CASTLE));
}

}  // namespace

// Besides the summon limit this marks the metatable and adds a lizard check. The caller gets the
// limit alone back.
Effect Card::AddMustBeSpecialSummonedByDarkFusion() const {
  GetMetatable().dark_calling = true;
  Effect limit = SingleEffect(*this, EFFECT_SPSUMMON_CONDITION)
                     .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
                     .SetValue(aux::EvilHeroLimit)
                     .Register();
  // The lizard check is switched off under Supreme Castle, in step with the last case of
  // EvilHeroLimit, which then admits Fusion Summons by other cards.
  aux::addLizardCheck(*this).SetCondition([](Effect e) { return !IsUnderSupremeCastle(e); });
  return limit;
}

namespace aux {

// Any one of three cases is enough. The first looks at the summoning card alone, the second also
// needs SKILL_DARK_UNITY on the player, and the third accepts any card as long as the summon is a
// Fusion Summon.
bool EvilHeroLimit(Effect e, Effect summoning, Player, SummonType type) {
  return IsEffectOfCard(summoning, CARD_DARK_FUSION) ||
         (Duel::IsPlayerAffectedByEffect(e.GetHandlerPlayer(), SKILL_DARK_UNITY) &&
          IsEffectOfCard(summoning, CARD_SUPER_POLYMERIZATION)) ||
         (IsUnderSupremeCastle(e) && (type & SUMMON_TYPE_FUSION) == SUMMON_TYPE_FUSION);
}

// The limit bears on summons from the Extra Deck; from any other place the monster passes.
bool FossilLimit(Effect e, Effect summoning) {
  return !e.GetHandler().IsLocation(LOCATION_EXTRA) ||
         IsEffectOfCard(summoning, CARD_FOSSIL_FUSION);
}

}  // namespace aux

// ---- The record of which monsters were summoned with a monster of their own name as material.

namespace {

struct ReincarnationRecord {
  bool started = false;
};

int BitOf(Player player) { return 1 << player.Index(); }

// The players for whom this summon of the monster would be a Reincarnation, a bit for each.
int ReincarnationPlayers(Card monster) {
  Group materials = monster.GetMaterial();
  Passcode name = monster.GetCode();
  // These summons do not depend on who controlled the material, so a match sets both bits, giving
  // 3.
  auto for_either = [&](SummonType type) {
    AsMaterial as = {monster, type, monster.GetControler()};
    bool found = materials.IsExists([&](Card c) { return c.IsSummonCode(name, as); });
    return found ? BitOf(PLAYER_0) | BitOf(PLAYER_1) : 0;
  };
  // For a Ritual Summon the material must have been on the field of the player in question, so
  // each player is tested apart and the result can be 1, 2, 3 or 0.
  auto ritual_of = [&](Player tp) {
    auto counts = [&](Card c) { return aux::ReincarnationRitualFilter(c, monster, name, tp); };
    return materials.IsExists(counts) ? BitOf(tp) : 0;
  };
  // The first kind that fits decides, and later ones are not looked at.
  if (monster.IsLinkMonster()) return for_either(SUMMON_TYPE_LINK);
  if (monster.IsType(TYPE_FUSION)) return for_either(SUMMON_TYPE_FUSION);
  if (monster.IsRitualMonster()) return ritual_of(PLAYER_0) | ritual_of(PLAYER_1);
  if (monster.IsType(TYPE_SYNCHRO)) return for_either(SUMMON_TYPE_SYNCHRO);
  return monster.IsType(TYPE_XYZ) ? for_either(SUMMON_TYPE_XYZ) : 0;
}

}  // namespace

bool Card::IsReincarnationSummoned() const {
  int players = 0;
  // Several flags may be present, so their labels are joined. With a label of 1, a summon by
  // player 0 counts and one by player 1 does not, since 1 & 2 is 0.
  for (int label : GetFlagEffectLabels(CARD_SALAMANGREAT_SANCTUARY)) players |= label;
  return GetSummonPlayer().IsReal() && (players & BitOf(GetSummonPlayer()));
}

namespace aux {

void EnableCheckReincarnation(Card) {
  // std::exchange returns the old value, so the first call in a duel goes on and later ones stop
  // here. Without this, each card that asks would add another granting effect.
  if (std::exchange(Duel::State<ReincarnationRecord>().started, true)) return;
  Effect check = Effect::GlobalEffect()
                     .SetType(EFFECT_TYPE_SINGLE)
                     .SetCode(EFFECT_MATERIAL_CHECK)
                     .SetValue(ReincarnationCheckValue);
  // The check itself is not registered. It is the label object of this field effect, which grants
  // it to the monsters that the target function accepts, wherever they are.
  Effect::GlobalEffect()
      .SetType(EFFECT_TYPE_FIELD | EFFECT_TYPE_GRANT)
      .SetLabelObject(check)
      .SetTargetRange(kEveryPlace, kEveryPlace)
      .SetTarget(ReincarnationCheckTarget)
      .RegisterFor(PLAYER_0);
}

bool ReincarnationCheckTarget(Effect, Card c) {
  // IsMonster keeps out Ritual Spells, which carry TYPE_RITUAL too.
  return c.IsType(TYPE_FUSION | TYPE_RITUAL | TYPE_SYNCHRO | TYPE_XYZ | TYPE_LINK) && c.IsMonster();
}

bool ReincarnationRitualFilter(Card material, Card ritual, Passcode name, Player tp) {
  return material.IsSummonCode(name, {ritual, SUMMON_TYPE_RITUAL, tp}) &&
         material.IsControler(tp) && material.IsLocation(LOCATION_MZONE);
}

void ReincarnationCheckValue(Effect, Card summoned) {
  int players = ReincarnationPlayers(summoned);
  if (players == 0) return;
  // RESET_TOFIELD is left out so that the monster's arrival on the field does not wipe the flag.
  // The other standard events, such as leaving the field, still end it.
  summoned.RegisterFlagEffect(CARD_SALAMANGREAT_SANCTUARY,
                              RESET_EVENT | (RESETS_STANDARD & ~RESET_TOFIELD), {.label = players});
}

}  // namespace aux

// ---- The Infernoid monsters' summon procedure, which banishes others of their kind.

namespace Infernoid {
namespace {

constexpr Passcode kInfernoidPaysFromField = 34822850;  // on the monster to be summoned
constexpr int kInfernoidStarLimit = 8;

// The effect on the player trades the Graveyard for the field, whereas the one on the monster adds
// the field to the usual places.
Location PaymentPlaces(Card c, Player tp) {
  if (Duel::IsPlayerAffectedByEffect(tp, kBanishFromFieldInstead)) {
    return LOCATION_HAND | LOCATION_MZONE;
  }
  Location places = LOCATION_HAND | LOCATION_GRAVE;
  return c.IsHasEffect(kInfernoidPaysFromField) ? places | LOCATION_MZONE : places;
}

Query Payments(const Call& call) {
  return Own(call.tp, PaymentPlaces(call.c, call.tp)).Where([](Card other) {
    return other.IsSetCard(SET_INFERNOID) && other.IsMonster();
  });
}

// Face-down and non-Effect Monsters add 0. Xyz Monsters have a Rank instead of a Level, so that is
// what they add.
int StarsOfEffectMonsters(Player tp) {
  return Duel::GetFieldGroup(tp, LOCATION_MZONE).GetSum([](Card c) {
    if (c.IsFacedown() || !c.IsEffectMonster()) return 0;
    return c.IsType(TYPE_XYZ) ? c.GetRank() : c.GetLevel();
  });
}

}  // namespace

// The limit is inclusive: a Level 4 and a Rank 4 monster make 8 and allow the summon, while a
// total of 9 forbids it. Monsters that banish two or more can also be summoned from the Graveyard;
// those that banish one, from the hand alone.
void RegisterSummonProcedure(Card c, int monsters_to_banish) {
  auto has_few_stars = [](const Call& call) {
    return StarsOfEffectMonsters(call.tp) <= kInfernoidStarLimit;
  };
  Location range = monsters_to_banish > 1 ? LOCATION_HAND | LOCATION_GRAVE : LOCATION_HAND;
  c.AddMustBeSpecialSummoned();
  PaidProcedure(c, range, price::Banish(Payments, {.min = monsters_to_banish}).If(has_few_stars))
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .Register();
}

}  // namespace Infernoid
