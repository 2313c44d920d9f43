#include "ritual_tributes.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <ranges>

#include "makers.h"
#include "materials.h"
#include "procedure_codes.h"

namespace Ritual {
namespace {

constexpr Location kGrantablePlaces = LOCATION_GRAVE | LOCATION_EXTRA;

// Past this missing total, a group is judged by the highest values that may join it alone, not by
// the totals that they make up exactly.
constexpr std::int64_t kMostExactTotal = 4096;

int TotalFor(Card monster, const Options& options) {
  if (options.lvfunc) return static_cast<int>((*options.lvfunc)(monster));
  return options.lv ? options.lv : monster.GetLevel();
}

Verdict operator&(Verdict a, Verdict b) { return {a.ok && b.ok, a.hopeless || b.hopeless}; }

}  // namespace

Pool::Pool(const Call& call, const Options& options) {
  auto allowed = [&](Card card) {
    return options.matfilter(card, call) && !card.IsImmuneToEffect(call.e);
  };
  cards = Duel::GetMatchingGroup(Own(call.tp, LOCATION_HAND | LOCATION_MZONE).Where([&](Card card) {
    return card.IsMonster() && card.IsReleasableByEffect() && allowed(card);
  }));
  if (options.extrafil) cards.Merge(options.extrafil(call).Filter(allowed));

  granted = Duel::GetFieldGroup(call.tp, kGrantablePlaces)
                .Merge(Duel::GetOverlayGroup(call.tp, Side::You))
                .Match([&](Card card) {
                  return card.IsHasEffect(EFFECT_EXTRA_RITUAL_MATERIAL) &&
                         !cards.IsContains(card) && allowed(card) &&
                         (!card.IsLocation(LOCATION_GRAVE) || card.IsAbleToRemove(call.tp));
                });
}

Tributes::Tributes(const Call& call, const Options& options, const Pool& pool, Card monster)
    : call_(call), options_(options), monster_(monster), needed_(TotalFor(monster, options)) {
  for (Card card : pool.cards) Consider(card, {});
  for (Card card : pool.granted) {
    if (Effect grant = material::GrantFor(card, EFFECT_EXTRA_RITUAL_MATERIAL, monster, call.tp)) {
      Consider(card, grant);
    }
  }
  SortIntoKinds();
  most_ = MostTributes();
}

void Tributes::Consider(Card card, Effect grant) {
  if (card == monster_ || !monster_.GetMetatable().mat_filter(card) ||
      !card.IsCanBeRitualMaterial(monster_, call_.tp)) {
    return;
  }
  int value = options_.requirementfunc ? static_cast<int>((*options_.requirementfunc)(card))
                                       : card.GetLevel();
  bool whole = material::GrantFor(card, kWholeRitualTribute, monster_, call_.tp) != Effect();
  if (value <= 0 && !whole) return;
  candidates_.push_back({card, std::max(value, 0), whole, grant});
  cards_.AddCard(card);
}

// Candidates of one value, in one place, opened by the same effect are alike to the Level rule and
// to the zones, so that the search tries one of them for all. A check of a card's own may tell any
// two cards apart, and then each is a kind of its own, unless it says what it reads of them.
void Tributes::SortIntoKinds() {
  std::vector<Measure> reads;
  auto declared = [&reads](const auto& check) {
    using Check = std::remove_cvref_t<decltype(check)>;
    if (!check) return true;
    const auto* reading = check.template target<ReadingCheck<Check>>();
    if (reading) reads.push_back(reading->reads);
    return reading != nullptr;
  };
  alike_merged_ = declared(options_.forcedselection) &&
                  declared(monster_.GetMetatable().ritual_custom_check) &&
                  std::ranges::none_of(candidates_, [](const Candidate& candidate) {
                    return candidate.grant && candidate.grant.GetOperation();
                  });
  auto alike = [&reads](const Candidate& a, const Candidate& b) {
    return a.value == b.value && a.whole == b.whole && a.grant == b.grant &&
           a.card.GetLocation() == b.card.GetLocation() &&
           a.card.GetControler() == b.card.GetControler() &&
           aux::FieldPlace(a.card) == aux::FieldPlace(b.card) &&
           std::ranges::all_of(reads,
                               [&](const Measure& read) { return read(a.card) == read(b.card); });
  };
  for (std::size_t i = 0; i < candidates_.size(); ++i) {
    Candidate& candidate = candidates_[i];
    candidate.kind = i;
    for (std::size_t j = 0; alike_merged_ && j < i; ++j) {
      if (alike(candidates_[j], candidate)) {
        candidate.kind = candidates_[j].kind;
        break;
      }
    }
    by_value_.push_back(i);
  }
  std::ranges::stable_sort(by_value_, std::greater{},
                           [this](std::size_t i) { return candidates_[i].value; });
}

// The card's own bound, and the most candidates whose values can stand in one total: under
// RITPROC_EQUAL the lowest ones that do not pass the requirement, otherwise the lowest ones of
// which all but one stay short of it. A whole Tribute stands alone.
int Tributes::MostTributes() const {
  int most = cards_.size();
  if (options_.most) most = std::min(most, options_.most(call_));
  if (most <= 0) return 0;
  int fit = 0;
  std::int64_t sum = 0;
  for (std::size_t i : std::views::reverse(by_value_)) {
    const Candidate& candidate = candidates_[i];
    if (candidate.value == 0) continue;
    bool past = options_.lvtype == RITPROC_EQUAL ? sum + candidate.value > needed_ : sum >= needed_;
    if (past) break;
    sum += candidate.value;
    ++fit;
  }
  bool whole = std::ranges::any_of(candidates_, &Candidate::whole);
  return std::min(most, std::max(fit, whole ? 1 : 0));
}

const Tributes::Candidate* Tributes::Find(Card card) const {
  auto found = std::ranges::find(candidates_, card, &Candidate::card);
  return found == candidates_.end() ? nullptr : &*found;
}

std::vector<Effect> Tributes::GrantsBehind(const Group& chosen) const {
  std::vector<Effect> grants;
  for (const Candidate& candidate : candidates_) {
    if (candidate.grant && chosen.IsContains(candidate.card) &&
        std::ranges::find(grants, candidate.grant) == grants.end()) {
      grants.push_back(candidate.grant);
    }
  }
  return grants;
}

// Whether the candidates left can make up the missing total within the bound: the highest values
// that may join must reach it, and few enough of them must make it up exactly under RITPROC_EQUAL,
// or, otherwise, go past it by less than the least Tribute of the group, which the total must not
// be able to do without.
bool Tributes::CanComplete(const Group& chosen, std::int64_t missing, int least) const {
  std::int64_t room = most_ - static_cast<std::int64_t>(chosen.size());
  if (missing <= 0 || room <= 0) return false;
  bool equal = options_.lvtype == RITPROC_EQUAL;
  auto may_join = [&](const Candidate& candidate) {
    return candidate.value > 0 && (!equal || candidate.value <= missing) &&
           !chosen.IsContains(candidate.card);
  };
  std::int64_t highest = 0;
  std::int64_t taken = 0;
  for (std::size_t i : by_value_) {
    if (taken == room) break;
    if (!may_join(candidates_[i])) continue;
    highest += candidates_[i].value;
    ++taken;
  }
  if (highest < missing) return false;
  std::int64_t widest = equal ? missing : missing + least - 1;
  if ((!equal && least == INT_MAX) || widest > kMostExactTotal) return true;
  // The fewest cards that make up each total up to the widest one.
  constexpr int kNone = INT_MAX;
  std::vector<int> fewest(widest + 1, kNone);
  fewest[0] = 0;
  for (const Candidate& candidate : candidates_) {
    if (!may_join(candidate) || candidate.value > widest) continue;
    for (std::int64_t total = widest; total >= candidate.value; --total) {
      int before = fewest[total - candidate.value];
      if (before != kNone) fewest[total] = std::min(fewest[total], before + 1);
    }
  }
  for (std::int64_t total = missing; total <= widest; ++total) {
    if (fewest[total] <= room) return true;
  }
  return false;
}

// Whether the group can still take a card from the field that frees a zone, and that the checks
// would let it hold. Where the cards that free none alone free none together either, every group
// that frees one takes a card that does, so the group with one of those must pass, or be one that
// neither the Level rule nor a check of its own has given up: the card is judged as the search
// would judge that group, which frees a zone and so asks nothing of this again. Where the monster
// comes from the Extra Deck, a card that leaves may also take a zone away.
bool Tributes::CanMakeRoom(const Group& chosen, std::int64_t missing) const {
  if (monster_.IsLocation(LOCATION_EXTRA)) return true;
  if (missing <= 0 || most_ <= static_cast<int>(chosen.size())) return false;
  std::vector<Card> freeing;
  Group others = chosen.Clone();
  for (const Candidate& candidate : candidates_) {
    if (!candidate.card.IsOnField() || candidate.value <= 0 ||
        (options_.lvtype == RITPROC_EQUAL && candidate.value > missing) ||
        chosen.IsContains(candidate.card)) {
      continue;
    }
    if (material::LeavesZone(chosen + candidate.card, monster_, call_.tp)) {
      freeing.push_back(candidate.card);
    } else {
      others.AddCard(candidate.card);
    }
  }
  if (material::LeavesZone(others, monster_, call_.tp)) return true;
  return std::ranges::any_of(freeing, [&](Card card) {
    Verdict verdict = Judge(chosen + card);
    return verdict.ok || !verdict.hopeless;
  });
}

// Once the total is reached, every card added is one that it could do without, or one too many.
Verdict Tributes::JudgeTotal(const Group& chosen, std::int64_t& missing, int& least) const {
  std::int64_t sum = 0;
  least = INT_MAX;
  for (Card card : chosen) {
    const Candidate* candidate = Find(card);
    if (!candidate) return {false, true};
    sum += candidate->value;
    least = std::min(least, candidate->value);
  }
  missing = needed_ - sum;
  if (chosen.size() == 1 && Find(*chosen.begin())->whole) return true;
  bool too_much = options_.lvtype == RITPROC_EQUAL ? sum > needed_ : sum - least >= needed_;
  if (too_much || least == 0) return {false, true};
  if (sum >= needed_) return {true, true};
  return {false, !CanComplete(chosen, missing, least)};
}

Verdict Tributes::Judge(const Group& chosen) const {
  std::int64_t missing = 0;
  int least = INT_MAX;
  Verdict verdict = JudgeTotal(chosen, missing, least);
  if (!verdict.ok && verdict.hopeless) return verdict;
  for (Effect grant : GrantsBehind(chosen)) {
    Callback allows = grant.GetOperation();
    if (allows && !allows(grant, chosen, monster_)) return {false, true};
  }
  if (const auto& own_check = monster_.GetMetatable().ritual_custom_check) {
    verdict = verdict & own_check(call_.e, call_.tp, chosen, monster_);
  }
  if (options_.forcedselection) {
    verdict = verdict & options_.forcedselection(call_, chosen, monster_);
  }
  bool room = material::LeavesZone(chosen, monster_, call_.tp);
  if (!room && !verdict.hopeless && !CanMakeRoom(chosen, missing)) {
    verdict.hopeless = true;
  }
  return {verdict.ok && room, verdict.hopeless};
}

Pick Tributes::MakePick() const {
  Pick pick = {.max = most_,
               .check = [this](const Group& chosen) { return Judge(chosen); },
               .required = aux::GetMustBeMaterialGroup(call_.tp, REASON_RITUAL, monster_),
               .hint = HINTMSG_RELEASE};
  if (alike_merged_) {
    pick.kind = Measure([this](Card card) { return static_cast<std::int64_t>(Find(card)->kind); });
  }
  return pick;
}

bool Tributes::IsPossible() const {
  bool whole = std::ranges::any_of(candidates_, &Candidate::whole);
  return needed_ > 0 && most_ > 0 && (whole || CanComplete(Group(), needed_, INT_MAX)) &&
         material::LeavesZone(cards_, monster_, call_.tp) &&
         aux::CanSelectGroup(cards_, MakePick());
}

Group Tributes::Select() const {
  if (most_ <= 0) return {};
  return aux::SelectUnselectGroup(call_.tp, cards_, MakePick());
}

void Tributes::UseGrants(const Group& chosen) const {
  for (Effect grant : GrantsBehind(chosen)) {
    if (!grant.IsHasProperty(EFFECT_FLAG_COUNT_LIMIT)) continue;
    grant.UseCountLimit(call_.tp);
    Duel::RegisterFlagEffect(call_.tp, grant.GetOwner().GetOriginalCode(), RESET_PHASE | PHASE_END);
  }
}

MaterialsCheck Reading(Measure reads, MaterialsCheck check) {
  return ReadingCheck<MaterialsCheck>{std::move(reads), std::move(check)};
}

MonsterCheck Reading(Measure reads, MonsterCheck check) {
  return ReadingCheck<MonsterCheck>{std::move(reads), std::move(check)};
}

Effect AddWholeLevelTribute(Card c, Filter monsters) {
  return SingleEffect(c, kWholeRitualTribute)
      .SetValue([monsters](Effect, Card monster) { return monsters(monster); })
      .Register();
}

}  // namespace Ritual

bool Card::IsCanBeRitualMaterial(Card ritual, Player player) const {
  return material::IsAllowed(*this, EFFECT_NONE, {ritual, SUMMON_TYPE_RITUAL, player});
}

void Duel::ReleaseRitualMaterial(const Group& materials) {
  constexpr Reason kReason = REASON_EFFECT | REASON_MATERIAL | REASON_RITUAL;
  auto in = [&](Location places) {
    return materials.Filter([places](Card card) { return card.IsLocation(places); });
  };
  Group tributed = in(LOCATION_HAND | LOCATION_ONFIELD);
  Group banished = in(LOCATION_GRAVE);
  Group sent = materials - tributed - banished;
  if (!tributed.empty()) Release(tributed, kReason);
  if (!banished.empty()) Remove(banished, POS_FACEUP, kReason);
  if (!sent.empty()) SendtoGrave(sent, kReason);
}
