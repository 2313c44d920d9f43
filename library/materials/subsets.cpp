#include "subsets.h"

#include <algorithm>

namespace {

constexpr int kMostTrials = 1'000'000;

// A group check together with all that it looks at in a card.
struct KindedCheck {
  GroupCheck check;
  Measure kind;

  Verdict operator()(const Group& selection) const { return check(selection); }
};

// Nothing for a check that might tell any two cards apart.
std::optional<Measure> KindSeenBy(const GroupCheck& check) {
  if (!check) return Measure([](Card) { return 0; });
  if (auto* kinded = check.target<KindedCheck>()) return kinded->kind;
  auto* function = check.target<Verdict (*)(const Group&)>();
  if (function && *function == aux::dncheck) return Measure(&Card::GetCode);
  return std::nullopt;
}

class Search {
 public:
  Search(const Group& pool, const Pick& pick, SourceLine where)
      : pick_(pick),
        where_(where),
        max_(pick.max == 0 ? pick.min : pick.max),
        pool_(pick.required.empty() ? pool.Clone() : pool - pick.required) {
    SortIntoKinds();
  }

  bool IsValid(const Group& selection) {
    selection_ = selection.cards();
    return Judge().ok;
  }

  // Whether a valid selection holds `start`. If so, it is left in `selection_`.
  bool CanComplete(const Group& start) {
    selection_ = start.cards();
    trials_ = 0;
    free_.clear();
    free_.reserve(entries_.size());
    for (const Entry& entry : entries_) {
      if (!start.IsContains(entry.card)) free_.push_back(entry);
    }
    int largest = std::min(max_, Size() + static_cast<int>(free_.size()));
    if (largest < std::max(pick_.min, Size())) return false;
    Verdict verdict = Judge();
    if (verdict.ok || verdict.hopeless) return verdict.ok;
    if (Dive()) return true;

    // Small selections first: one bad card must not bury them under all the large ones.
    selection_ = start.cards();
    for (int size = std::max(pick_.min, Size() + 1); size <= largest; ++size) {
      may_grow_ = false;
      if (Extend(0, size)) return true;
      if (!may_grow_) break;
    }
    return false;
  }

  // The cards with which `selection` can still be completed, in the order of the pool.
  Group Offers(const Group& selection) {
    if (selection.size() >= max_) return {};
    std::vector<std::optional<bool>> usable(entries_.size());
    std::vector<Card> offers;
    for (Card card : pool_) {
      if (selection.IsContains(card)) continue;
      std::optional<bool>& known = usable[KindOf(card)];
      if (!known.has_value()) {
        known = CanComplete(selection + card);
        if (*known) {
          const std::vector<Card> found = selection_;
          for (std::size_t i = selection.size(); i < found.size(); ++i) {
            if (MayPickNext(selection, found[i])) usable[KindOf(found[i])] = true;
          }
        }
      }
      if (*known) offers.push_back(card);
    }
    return Group(std::move(offers));
  }

 private:
  struct Entry {
    Card card;
    std::size_t kind;
  };

  int Size() const { return static_cast<int>(selection_.size()); }

  // The other cards of a selection found are offered with it, unless taking one of them next is
  // ruled out: a pick whose cards come in an order rules out what is picked out of that order.
  bool MayPickNext(const Group& selection, Card card) {
    selection_ = selection.cards();
    selection_.push_back(card);
    Verdict verdict = Judge();
    return verdict.ok || !verdict.hopeless;
  }

  std::size_t KindOf(Card card) const {
    return std::ranges::find(entries_, card, &Entry::card)->kind;
  }

  // Cards on the field come first, as they are the ones that make room.
  void SortIntoKinds() {
    const std::vector<Card>& cards = pool_.cards();
    std::optional<Measure> first = pick_.kind ? pick_.kind : KindSeenBy(pick_.check);
    std::optional<Measure> second = pick_.kind ? KindSeenBy({}) : KindSeenBy(pick_.viable);
    std::vector<std::pair<std::int64_t, std::int64_t>> keys;
    if (first && second) keys.reserve(cards.size());
    entries_.reserve(cards.size());
    for (bool on_field : {true, false}) {
      for (Card card : cards) {
        if (card.IsOnField() != on_field) continue;
        std::size_t kind = entries_.size();
        if (first && second) {
          keys.emplace_back((*first)(card), (*second)(card));
          kind = std::ranges::find(keys, keys.back()) - keys.begin();
        }
        entries_.push_back({card, kind});
      }
    }
    // Each card its own kind is the usual case, and one that is in order already.
    if (!std::ranges::is_sorted(entries_, {}, &Entry::kind)) {
      std::ranges::stable_sort(entries_, {}, &Entry::kind);
    }
  }

  // The checks get a group of their own, which they may keep or change.
  Verdict Judge() {
    if (++trials_ > kMostTrials) {
      ThrowScriptError("too many selections to try: give the Pick a `viable` or a `kind`", where_);
    }
    if (Size() > max_) return {false, true};
    if (selection_.empty() && pick_.min > 0) return false;
    if (pick_.viable && !pick_.viable(Group(selection_))) return {false, true};
    Verdict verdict = pick_.check ? pick_.check(Group(selection_)) : true;
    return {verdict.ok && Size() >= pick_.min, verdict.hopeless || Size() == max_};
  }

  // Takes every card that does not spoil the selection, which settles most searches at once.
  bool Dive() {
    for (const Entry& entry : free_) {
      selection_.push_back(entry.card);
      Verdict verdict = Judge();
      if (verdict.ok) return true;
      if (verdict.hopeless) selection_.pop_back();
    }
    return false;
  }

  // Tries the selections of `size` cards that take the rest from `free_[from]` on.
  bool Extend(std::size_t from, int size) {
    std::size_t missing = size - Size();
    for (std::size_t i = from; i + missing <= free_.size(); ++i) {
      if (i > from && free_[i].kind == free_[i - 1].kind) continue;
      selection_.push_back(free_[i].card);
      Verdict verdict = Judge();
      if (verdict.ok) return true;
      if (!verdict.hopeless) {
        if (missing == 1) may_grow_ = true;
        if (missing > 1 && Extend(i + 1, size)) return true;
      }
      selection_.pop_back();
    }
    return false;
  }

  const Pick& pick_;
  SourceLine where_;
  int max_;
  Group pool_;
  std::vector<Entry> entries_;  // the pool, with cards of one kind side by side
  std::vector<Entry> free_;     // those of them that the search may add
  std::vector<Card> selection_;
  int trials_ = 0;
  bool may_grow_ = false;
};

}  // namespace

namespace aux {

bool CanSelectGroup(const Group& pool, const Pick& pick, SourceLine where) {
  if (pool.size() + pick.required.size() < pick.min) return false;
  return Search(pool, pick, where).CanComplete(pick.required);
}

Group SelectUnselectGroup(Player chooser, const Group& pool, const Pick& pick, SourceLine where) {
  Search search(pool, pick, where);
  if (!search.CanComplete(pick.required)) return {};
  Group chosen;
  while (true) {
    Group selection = pick.required + chosen;
    bool valid = search.IsValid(selection);
    if (valid && pick.stop && pick.stop(selection.Clone())) return selection;
    Group offers = search.Offers(selection);
    if (offers.empty()) return valid ? selection : Group();

    bool may_finish = valid && (!pick.finish || pick.finish(selection.Clone()));
    bool may_cancel = pick.cancelable && chosen.empty();
    if (pick.hint != STRING_NONE) Duel::Hint(HINT_SELECTMSG, chooser, pick.hint);
    Card card = offers.SelectUnselect(chosen, chooser, may_finish || may_cancel);
    if (!card) return may_finish ? selection : Group();
    if (chosen.IsContains(card)) {
      chosen.RemoveCard(card);
    } else {
      chosen.AddCard(card);
    }
  }
}

GroupCheck ChkfMMZ(Player player, int zones) {
  auto leaves_room = [=](const Group& g) { return Duel::GetMZoneCount(player, g) >= zones; };
  return KindedCheck{leaves_room, FieldPlace};
}

GroupCheck SumCheck(Measure measure, int most, std::function<bool(int, const Group&)> holds,
                    Measure reads) {
  auto of_total = [measure, most, holds = std::move(holds)](const Group& selection) {
    int total = selection.GetSum(measure);
    if (total > most) return Verdict(false, true);
    return Verdict(holds(total, selection));
  };
  auto both = [measure, reads](Card card) {
    return measure(card) << 32 | (reads(card) & 0xffffffff);
  };
  return KindedCheck{of_total, both};
}

std::int64_t FieldPlace(Card card) {
  if (!card.IsOnField()) return -1;
  return 32 * card.GetControler().Index() + 16 * card.IsLocation(LOCATION_MZONE) +
         card.GetSequence();
}

Verdict dncheck(const Group& selection) {
  bool different = selection.CheckDifferentProperty(&Card::GetCode);
  return {different, !different};
}

GroupCheck dpcheck(Measure property) {
  auto all_differ = [property](const Group& selection) {
    bool different = selection.CheckDifferentProperty(property);
    return Verdict(different, !different);
  };
  return KindedCheck{all_differ, property};
}

Measure PropertyTableFilter(std::vector<Archetype> archetypes) {
  return [archetypes](Card card) {
    std::int64_t bits = 0;
    for (Archetype archetype : archetypes) bits = bits << 1 | card.IsSetCard(archetype);
    return bits;
  };
}

}  // namespace aux
