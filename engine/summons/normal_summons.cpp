// Normal Summons and Sets, with or without Tributes.
#include <algorithm>

#include "choices.h"
#include "locks.h"
#include "log.h"
#include "positions.h"
#include "summon_stages.h"
#include "tributes.h"

namespace engine {
namespace {

// The right to Normal Summon that a summon uses: the turn's own, or the additional one of `extra`.
struct Allowance {
  // Empty for the turn's own summon. Spend and AskWay's list both go by this.
  Effect extra;
  SummonTerms terms;
};

bool HasNormalSummonLeft(Player player) {
  if (game().Has(DUEL_UNLIMITED_SUMMONS)) return true;
  // The limit starts at 1 and the highest value wins; values are not added up. Effects giving 2
  // and 3 make it 3, so a player who has summoned twice has one left, and a value of 0 still
  // leaves 1.
  int limit = 1;
  if (!game().index[EFFECT_SET_SUMMON_COUNT_LIMIT].empty()) {
    for (Effect effect : EffectsOn(player, EFFECT_SET_SUMMON_COUNT_LIMIT)) {
      limit = std::max(limit, ValueOf(effect).Int());
    }
  }
  return game().summons.normal_summons[player] < limit;
}

bool IsInMonsterZone(Card card) { return card->place.location == LOCATION_MZONE; }

bool AwaitsSecondSummon(Card card) {
  return card.IsFaceup() && card.IsType(TYPE_GEMINI) && !card.IsGeminiStatus();
}

// Where a script may ask about a card that would first have to reach the hand: a search, say, that
// is to be followed by the summon.
constexpr Location kBeforeTheHand = LOCATION_DECK | LOCATION_GRAVE | LOCATION_REMOVED;

bool IsCandidate(Card card, Player player, bool set, bool as_if_in_hand) {
  if (card->forbidden) return false;
  // A monster on the field is judged by this line alone: it can't be Set, and a face-up Gemini
  // monster without its status may be summoned again.
  if (IsInMonsterZone(card)) return !set && AwaitsSecondSummon(card);
  bool in_hand = card->place.location == LOCATION_HAND ||
                 (as_if_in_hand && (card->place.location & kBeforeTheHand));
  if (!in_hand || !card.IsSummonableCard()) return false;
  // Each action has its own bar: a card that must stay face-up can't be Set, and one that fails
  // the uniqueness check can't be summoned.
  return set ? !MustStayFaceup(card, player) : card.CheckUniqueOnField(player);
}

// ---- The ways to summon a card. Each is a procedure; the empty one is the usual Tribute rule.

Effects ProceduresFor(Card card, EffectCode code) {
  // A field effect on any bearer counts if it covers the card; an effect of another type counts
  // only on the card itself. Those not standing are dropped.
  Effects procedures;
  for (Effect effect : game().index[code]) {
    if ((effect->type & EFFECT_TYPE_FIELD) || effect->bearer == card) procedures.push_back(effect);
  }
  std::erase_if(procedures, [card](Effect effect) {
    return !IsStanding(effect) || ((effect->type & EFFECT_TYPE_FIELD) && !Covers(effect, card));
  });
  return procedures;
}

SummonTributes UsualTributes(Card card, const SummonTerms& terms) {
  auto [min, max] = card.GetTributeRequirement();
  // Terms can raise the minimum but not lower it: a card asking for 1 under terms of 2 asks for 2,
  // and one asking for 2 under terms of 1 still asks for 2. The maximum stays the card's own.
  return {.min = std::max(min, terms.min_tributes), .max = max, .terms = terms};
}

Summoning PlanNormalSummon(Card card, Player player, Effect procedure, const SummonTerms& terms) {
  // The same plan serves the lock and cost checks in IsOpen and the summon itself in
  // PerformNormalSummon, so a change here alters both what is offered and what is done.
  Summoning s{card, player, player, SUMMON_TYPE_NORMAL, POS_FACEUP_ATTACK, terms.zones, procedure};
  if (terms.set) {
    s.positions = POS_FACEDOWN_DEFENSE;
  } else if (MustStayFaceup(card, player)) {
    s.positions = POS_FACEUP;
  }
  if (procedure) {
    s.by_procedure = true;
    // A procedure adds its type to the normal one, whereas the Tribute rule below replaces it.
    s.type |= ValueOf(procedure, card).As<SummonType>();
    ApplyProcedureParameters(procedure, s);
  } else if (!IsInMonsterZone(card) && UsualTributes(card, terms).min > 0) {
    s.type = SUMMON_TYPE_TRIBUTE;
  }
  return s;
}

bool IsOpen(Effect procedure, Card card, Player player, const SummonTerms& terms) {
  if (procedure) {
    if (!procedure.CheckCountLimit(player)) return false;
    if (!Passes(procedure, procedure->condition, card, terms.min_tributes, terms)) return false;
  } else if (IsInMonsterZone(card) ? terms.min_tributes > 0
                                   : !CanTributeFor(card, player, UsualTributes(card, terms))) {
    return false;
  }
  Summoning s = PlanNormalSummon(card, player, procedure, terms);
  // A Set is asked about its lock but not about summon costs, in step with Pay, which charges
  // those costs for summons alone.
  if (terms.set) return !IsSummonLocked(EFFECT_CANNOT_MSET, s);
  return !IsSummonLocked(EFFECT_CANNOT_SUMMON, s) && CanPaySummonCosts(EFFECT_SUMMON_COST, s);
}

Effects AllWays(Card card, bool set) {
  if (IsInMonsterZone(card)) return {Effect()};
  Effects ways = ProceduresFor(card, set ? EFFECT_LIMIT_SET_PROC : EFFECT_LIMIT_SUMMON_PROC);
  // Limiting procedures shut out everything else, the usual Tribute rule included. Without them
  // the empty way comes first, followed by the optional procedures.
  if (!ways.empty()) return ways;
  ways = ProceduresFor(card, set ? EFFECT_SET_PROC : EFFECT_SUMMON_PROC);
  ways.insert(ways.begin(), Effect());
  return ways;
}

Effects OpenWays(Card card, Player player, const SummonTerms& terms) {
  Effects ways = AllWays(card, terms.set);
  std::erase_if(ways, [&](Effect way) { return !IsOpen(way, card, player, terms); });
  return ways;
}

SummonTerms UnderExtra(Effect extra, Card card, SummonTerms terms) {
  Answer value = ValueOf(extra, card);
  // A value that holds no ExtraSummon leaves the terms as they are. One that does can only tighten
  // them: the larger minimum is taken, and the zones are intersected.
  if (const auto* limits = value.Object<ExtraSummon>()) {
    terms.min_tributes = std::max(terms.min_tributes, limits->min_tributes);
    terms.zones &= limits->zones;
    terms.tribute_zones &= limits->tribute_zones;
  }
  return terms;
}

// Those under which the card can be summoned in some way.
std::vector<Allowance> AllowancesFor(Card card, Player player, bool set,
                                     const NormalSummonOptions& options,
                                     bool as_if_in_hand = false) {
  std::vector<Allowance> allowances;
  if (!IsCandidate(card, player, set, as_if_in_hand)) return allowances;
  SummonTerms terms{.min_tributes = options.min_tributes, .zones = options.zones, .set = set};
  // With ignore_count this is the sole allowance, and additional summons are not looked at, since
  // nothing will be spent.
  if (options.ignore_count || HasNormalSummonLeft(player)) allowances.push_back({{}, terms});
  const EffectCode extra_code = set ? EFFECT_EXTRA_SET_COUNT : EFFECT_EXTRA_SUMMON_COUNT;
  if (!options.ignore_count && Duel::IsPlayerCanAdditionalSummon(player) &&
      !game().index[extra_code].empty()) {
    for (Effect extra : EffectsOn(card, extra_code)) {
      allowances.push_back({extra, UnderExtra(extra, card, terms)});
    }
  }
  // An allowance without an open way is dropped, so an empty result means that the card can't be
  // summoned or Set at all.
  std::erase_if(allowances, [&](const Allowance& allowance) {
    return OpenWays(card, player, allowance.terms).empty();
  });
  return allowances;
}

bool CanNormalSummon(Card card, Player player, bool set, const NormalSummonOptions& options,
                     bool as_if_in_hand = false) {
  return !AllowancesFor(card, player, set, options, as_if_in_hand).empty();
}

// ---- Carrying it out

Allowance ChooseAllowance(Player player, Card card, const std::vector<Allowance>& allowances) {
  // Built in the order of the allowances, because AskWay's answer is used as an index into them.
  Effects extras;
  for (const Allowance& allowance : allowances) extras.push_back(allowance.extra);
  return allowances[AskWay(player, card, extras)];
}

void Spend(const Allowance& allowance, Player player) {
  // An additional summon sets a flag, which closes further ones for this player while it stands,
  // and leaves the turn's own count untouched.
  if (allowance.extra) {
    game().summons.additional_summon_made[player] = true;
  } else {
    ++game().summons.normal_summons[player];
  }
}

void PayUsualTributes(Summoning& s, const SummonTerms& terms) {
  SummonTributes wanted = UsualTributes(s.card, terms);
  if (wanted.max == 0) return;
  Group tributes = ChooseTributesFor(s.card, s.player, wanted);
  UseTributeReductions(s.card, s.player);
  if (tributes.empty()) return;
  // The plan says Tribute Summon when the minimum is above 0. Where Tributes are optional, with a
  // minimum of 0 and a higher maximum, it is the player's choice of some that makes it one.
  s.type = SUMMON_TYPE_TRIBUTE;
  s.card.SetMaterial(tributes);
  Acting summoner({}, s.player);
  Duel::Release(tributes, REASON_SUMMON | REASON_MATERIAL);
}

// Gives up what the way asks for. False when the player backs out.
bool Pay(Summoning& s, const SummonTerms& terms) {
  Effect procedure = s.effect;
  Call call{.e = procedure, .tp = s.player, .c = s.card, .extra = terms};
  bool selects = procedure && !(procedure->type & EFFECT_TYPE_FIELD);
  // The selection comes before costs, count limit and operation, so a player who backs out here
  // has paid nothing. From the next line on the summon is no longer cancelable.
  if (selects && !SelectForProcedure(call)) return false;
  game().summons.cancelable = false;
  if (!terms.set) PaySummonCosts(EFFECT_SUMMON_COST, s);
  if (procedure) {
    procedure.UseCountLimit(s.player);
    Perform(procedure->operation, call);
  } else if (!IsInMonsterZone(s.card)) {
    PayUsualTributes(s, terms);
  }
  return true;
}

void FinishSet(const Summoning& s) {
  NoteWriteTo(s.card);
  s.card->status |= STATUS_SET_TURN;
  Log(s.player, " Sets ", s.card);
  CountActivity(s.player, ACTIVITY_NORMALSUMMON, s.card);
  // A Set goes straight to success without an Attempt, and it counts as ACTIVITY_NORMALSUMMON but
  // not as ACTIVITY_SUMMON.
  Succeed({s.card}, s.player, EVENT_MSET, SummoningEffect(s));
}

void CountNormalSummon(const Cards& monsters) {
  for (Activity activity : {ACTIVITY_SUMMON, ACTIVITY_NORMALSUMMON}) {
    CountActivity(monsters.front()->summon_player, activity, monsters);
  }
}

void FinishSummon(const Summoning& s) {
  NoteWriteTo(s.card);
  s.card->status |= STATUS_SUMMON_TURN;
  // All bits of SUMMON_TYPE_TRIBUTE have to be present; sharing some of them with another type is
  // not enough.
  const bool tribute = (s.card->summon_type & SUMMON_TYPE_TRIBUTE) == SUMMON_TYPE_TRIBUTE;
  Log(s.player, tribute ? " Tribute Summons " : " Normal Summons ", s.card);
  const Effect by = SummoningEffect(s);
  // When nothing comes back the summon ends here, without Gemini status or a success event.
  if (Attempt({s.card}, s.player, EVENT_SUMMON, by, CountNormalSummon).empty()) return;
  // Summoned from the Monster Zone means this was the second summon. The status is given before
  // the success event, so whatever answers that event finds it in place.
  if (s.card->summon_location & LOCATION_MZONE) s.card.EnableGeminiStatus();
  Succeed({s.card}, s.player, EVENT_SUMMON_SUCCESS, by);
}

void SummonAfterChain(const char* operation, Player player, Card card, Position positions,
                      const NormalSummonOptions& options) {
  RequireMayAct(operation);
  if (!card || !player.IsReal()) ThrowScriptError("a summon needs a player and a card");
  // Captured by copy, options included, because the body may run after the caller's arguments are
  // gone. Whether the summon is possible is asked only then, and by that time the card must be in
  // the hand or the Monster Zone.
  AfterChain([=] {
    Position open = POS_NONE;
    if (CanNormalSummon(card, player, false, options)) open |= POS_FACEUP_ATTACK;
    if (CanNormalSummon(card, player, true, options)) open |= POS_FACEDOWN_DEFENSE;
    // For Summon, which passes POS_FACEUP, an open Set drops out here; SummonOrSet keeps both, and
    // the position picked then decides between them.
    if (!(open & positions)) return;
    bool set = Duel::SelectPosition(player, card, open & positions) == POS_FACEDOWN_DEFENSE;
    PerformNormalSummon(player, card, set, options);
  });
}

}  // namespace

void ListNormalSummons(Player player, std::vector<Option>& into) {
  const EffectIndex& index = game().index;
  // With no effect granting additional summons or Sets and the turn's own used up, no card can
  // qualify, so the walk over the cards is spared.
  bool no_extra = index[EFFECT_EXTRA_SUMMON_COUNT].empty() && index[EFFECT_EXTRA_SET_COUNT].empty();
  if (no_extra && !HasNormalSummonLeft(player)) return;
  // A copy of the hand and the monsters, in room kept from the listing before.
  const PlayerState& side = game().players[player];
  KeptList<Card> cards;
  cards->reserve(side.hand.size() + side.monsters.size());
  cards->assign(side.hand.begin(), side.hand.end());
  for (Card card : side.monsters) {
    if (card) cards->push_back(card);
  }
  for (Card card : cards) {
    // What IsCandidate refuses before it asks anything, for both: a forbidden card, one in the
    // hand that is no monster. A monster already in a Monster Zone is never Set by this.
    if (card->forbidden) continue;
    const bool on_field = IsInMonsterZone(card);
    if (!on_field && !(card->printed.type & TYPE_MONSTER)) continue;
    for (Command command : {Command::Summon, Command::SetMonster}) {
      if (on_field && command == Command::SetMonster) break;
      if (CanNormalSummon(card, player, command == Command::SetMonster, {.ignore_count = false})) {
        into.push_back({.card = card, .command = command});
      }
    }
  }
}

void PerformNormalSummon(Player player, Card card, bool set, const NormalSummonOptions& options) {
  std::vector<Allowance> allowances = AllowancesFor(card, player, set, options);
  if (allowances.empty()) return;
  Allowance allowance = ChooseAllowance(player, card, allowances);
  // Worked out again under the chosen allowance, whose terms may close ways that another one
  // leaves open.
  Effects ways = OpenWays(card, player, allowance.terms);
  if (ways.empty()) return;
  Effect way = ways[AskWay(player, card, ways)];

  // Noted before payment, which can move the card; the check after Pay compares against it.
  Location from = card->place.location;
  Summoning summoning = PlanNormalSummon(card, player, way, allowance.terms);
  NoteWriteTo(card);
  // Cleared before Pay, so that the test further down sees only what this payment has set.
  card->materials_unused = false;
  BeginOperation();
  if (!Pay(summoning, allowance.terms)) return;
  // Backing out returns before this line and costs no summon. A card that payment has moved
  // elsewhere has used it up, as its location is checked afterwards.
  if (!options.ignore_count) Spend(allowance, player);
  if (card->place.location != from) return;
  if (card->materials_unused) BeginMomentOfOperation();

  // A monster already in its zone has nowhere to arrive, so its second summon is just recorded.
  if (from == LOCATION_MZONE) {
    RecordSummon(summoning, from);
  } else if (!Arrive(summoning, REASON_SUMMON)) {
    return;
  }
  set ? FinishSet(summoning) : FinishSummon(summoning);
}

}  // namespace engine

using namespace engine;

bool Card::IsSummonable() const { return IsSummonable({}); }
bool Card::IsMSetable() const { return IsMSetable({}); }
bool Card::CanSummonOrSet() const { return CanSummonOrSet({}); }

// A card in the Deck, the Graveyard or banishment is asked about as if it were in its hand.
bool Card::IsSummonable(const NormalSummonOptions& options) const {
  // The question is put for the card's controller, whoever is asking.
  return CanNormalSummon(*this, (*this)->place.controler, false, options, /*as_if_in_hand=*/true);
}

bool Card::IsMSetable(const NormalSummonOptions& options) const {
  return CanNormalSummon(*this, (*this)->place.controler, true, options, /*as_if_in_hand=*/true);
}

bool Card::CanSummonOrSet(const NormalSummonOptions& options) const {
  // The Set is asked about only when the summon is refused.
  return IsSummonable(options) || IsMSetable(options);
}

void Duel::Summon(Player player, Card card, const NormalSummonOptions& options) {
  SummonAfterChain("Summon", player, card, POS_FACEUP, options);
}

void Duel::MSet(Player player, Card card, const NormalSummonOptions& options) {
  SummonAfterChain("MSet", player, card, POS_FACEDOWN, options);
}

void Duel::SummonOrSet(Player player, Card card, const NormalSummonOptions& options) {
  SummonAfterChain("SummonOrSet", player, card, POS_FACEUP | POS_FACEDOWN, options);
}

bool Duel::IsPlayerCanSummon(Player player) {
  return !IsWhollyLocked(EFFECT_CANNOT_SUMMON, player);
}

bool Duel::IsPlayerCanSummon(Player player, SummonType type, Card card) {
  // The normal type is always added, so a caller passes just the further bits it wants tested
  // against the locks.
  return !IsSummonLocked(EFFECT_CANNOT_SUMMON,
                         {card, player, player, type | SUMMON_TYPE_NORMAL, POS_FACEUP_ATTACK});
}

bool Duel::IsPlayerCanAdditionalSummon(Player player) {
  return !game().summons.additional_summon_made[player];
}

bool Duel::CheckSummonedCount() { return HasNormalSummonLeft(GetReasonPlayer()); }

void Duel::IncreaseSummonedCount() {
  RequireMayAct("IncreaseSummonedCount");
  // This is the count that HasNormalSummonLeft compares: at a limit of 1 and nothing used, one
  // call leaves the player without the turn's own summon. The additional one is not affected.
  ++game().summons.normal_summons[GetReasonPlayer()];
}
