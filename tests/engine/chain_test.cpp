/*
 * Plays short scripted duels and checks how activations, chains, negation, targets, triggers and
 * response windows behave. A typical test builds a board, places cards and registers effects on
 * them, then describes a play whose steps say which card responds, triggers or is declined, and
 * closes it with Resolve before it looks at the outcome. Effects mostly leave their trace as
 * letters in one string of the board, so a single comparison shows what resolved, how often and in
 * which order. A chain resolves last link first, so many expected strings read backwards from the
 * order of activation. Many callbacks hold references to the board or to locals of the test, which
 * therefore have to outlive the play.
 */
#include "board.h"
#include "offers.h"

namespace {

constexpr CardType kQuickPlay = TYPE_SPELL | TYPE_QUICKPLAY;
constexpr CardType kCounterTrap = TYPE_TRAP | TYPE_COUNTER;

// Effects that write a letter when they resolve.
struct Table : Board {
  using Board::Board;

  // The callback keeps a pointer to this table, so a table that has handed one out must stay where
  // it is until the play has ended. Each resolution appends one letter, so an effect that resolves
  // twice shows twice and one that is negated leaves a gap.
  Callback Writes(char letter) {
    return [this, letter](const Call&) { resolved += letter; };
  }

  // Places the card face-down and gives it one activation. With the default event it can be
  // activated freely, while a test that wants an answer to something passes that event, such as
  // EVENT_CHAINING. The card does not count as Set this turn unless the test says so with
  // STATUS_SET_TURN, which is why the Traps placed here can be used at once.
  Card SpellOrTrap(Player player, Location place, CardType type, Callback operation = {},
                   EventCode event = EVENT_FREE_CHAIN) {
    Card card = Place(player, place, {.type = type}, {.position = POS_FACEDOWN});
    Activation(card, event).SetOperation(operation).Register();
    return card;
  }

  Card Monster(Player player, Location place = LOCATION_MZONE) {
    return Place(player, place, {.type = TYPE_EFFECT});
  }

  std::string resolved;
};

// This and the next callback negate the link that the event of their own effect names, so they
// belong on effects registered for EVENT_CHAINING, as in each use below. The first undoes the
// activation itself, the second leaves the card activated and stops just what it would do; the
// Negation tests rely on that difference.
void NegatesActivation(const Call& call) { Duel::NegateActivation(call.ev); }
void NegatesEffect(const Call& call) { Duel::NegateEffect(call.ev); }
void Draws(const Call& call) { Duel::Draw(call.tp, 1, REASON_EFFECT); }

// Each row is tried on a table of its own, so that no card of one case can affect the next. The
// rows differ in one respect at a time: a Quick-Play Spell, for one, is possible from my hand but
// not if it was Set this turn, and for the opponent the reverse holds, Set but not from the hand.
TEST(Activation, FollowsTheKindOfCardItsPlaceAndTheTurn) {
  struct Case {
    CardType type;
    Player holder;
    Location place;
    bool set_this_turn, possible;
  };
  const Case cases[] = {
      {TYPE_SPELL, me, LOCATION_HAND, false, true},
      {TYPE_SPELL, me, LOCATION_SZONE, true, true},
      {TYPE_SPELL, me, LOCATION_GRAVE, false, false},
      {TYPE_SPELL, opponent, LOCATION_SZONE, false, false},
      {kQuickPlay, me, LOCATION_HAND, false, true},
      {kQuickPlay, me, LOCATION_SZONE, true, false},
      {kQuickPlay, opponent, LOCATION_HAND, false, false},
      {kQuickPlay, opponent, LOCATION_SZONE, false, true},
      {TYPE_TRAP, me, LOCATION_HAND, false, false},
      {TYPE_TRAP, me, LOCATION_SZONE, true, false},
      {TYPE_TRAP, opponent, LOCATION_SZONE, false, true},
  };
  // The loop variable has to be a reference: the message works out the number of the case as the
  // distance from the start of the array, and with a copy that subtraction would be meaningless.
  for (const Case& c : cases) {
    Table table;
    Card card = table.SpellOrTrap(c.holder, c.place, c.type);
    card.SetStatus(STATUS_SET_TURN, c.set_this_turn);
    EXPECT_EQ(table.CanActivate(card), c.possible) << "case " << &c - cases;
  }
}

// Whoever may use a card's effects, only its controller activates the card, and only from the hand
// or while it is Set: a card already face-up on the field is not activated again.
TEST(Activation, IsOnlyItsControllersAndOnlyFromTheHandOrSet) {
  Table table;
  Card theirs = table.SpellOrTrap(opponent, LOCATION_SZONE, TYPE_TRAP);
  // The flag opens the effect to both players, so what keeps it from being offered to me is the
  // rule about the controller and nothing in the effect itself.
  theirs.GetActivateEffect().AddProperty(EFFECT_FLAG_BOTH_SIDE);
  Card active = table.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS},
                            {.position = POS_FACEUP});
  Activation(active).Register();
  // Looks through everything the player could do at this moment for an offer whose effect sits on
  // the card. It asks the engine's offers directly, for a named player, since the test needs the
  // answer for both players about one card.
  const auto offered = [](Player player, Card card) {
    return std::ranges::any_of(
        engine::OffersTo(player, engine::Opening::Anything),
        [card](const engine::Offer& offer) { return offer.effect.GetHandler() == card; });
  };
  EXPECT_FALSE(offered(me, theirs));
  EXPECT_TRUE(offered(opponent, theirs));
  EXPECT_FALSE(offered(me, active));
}

TEST(Activation, TheCardGoesWhereItsKindBelongs) {
  const std::pair<CardType, Location> cases[] = {
      {TYPE_SPELL, LOCATION_GRAVE},
      {TYPE_SPELL | TYPE_EQUIP, LOCATION_GRAVE},  // it equips nothing
      {TYPE_SPELL | TYPE_CONTINUOUS, LOCATION_STZONE},
      {TYPE_SPELL | TYPE_FIELD, LOCATION_FZONE},
      {TYPE_PENDULUM | TYPE_EFFECT, LOCATION_PZONE},
  };
  // The operation notes how the effect sees itself while it resolves: 's' means it counts as a
  // Spell effect and not as a monster effect. That matters for the Pendulum row, a card that is
  // also a monster, whose activation as a Spell must not pass for a monster effect.
  for (auto [type, place] : cases) {
    Table table;
    Card card = table.SpellOrTrap(me, LOCATION_HAND, type, [&](const Call& call) {
      table.resolved += call.e.IsSpellEffect() && !call.e.IsMonsterEffect() ? 's' : '?';
    });
    table.Activate(card).Resolve();
    EXPECT_EQ(table.resolved, "s");
    EXPECT_TRUE(card.IsLocation(place)) << type;
  }
}

TEST(Activation, NeedsAZoneThatItAllows) {
  Table table;
  Card spell = table.SpellOrTrap(me, LOCATION_HAND, TYPE_SPELL | TYPE_CONTINUOUS);
  Effect activation = spell.GetActivateEffect().SetProperty(EFFECT_FLAG_LIMIT_ZONE);
  table.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL}, {.sequence = 0});
  // With EFFECT_FLAG_LIMIT_ZONE the value is a set of bits, one for each zone by its sequence. 0x1
  // allows zone 0 alone, which the card just placed occupies, so there is nowhere to go. 0x9 is
  // binary 1001, zones 0 and 3; zone 0 is still taken, so the Spell must land in zone 3.
  activation.SetValue(0x1);
  EXPECT_FALSE(table.CanActivate(spell));
  activation.SetValue(0x9);
  table.Activate(spell).Resolve();
  EXPECT_EQ(spell.GetSequence(), 3);
}

// The expected "cktKTo" reads: the condition, the cost as a probe, the target as a probe, then the
// cost and the target for real, then the operation. A second 'c' would mean that the condition was
// asked again between the offer and the activation. Both a Spell and an ignition effect must take
// the same path.
TEST(Activation, AsksTheConditionThenTheProbesAndNotTheConditionAgain) {
  for (bool spell : {false, true}) {
    Table table;
    Card card = spell ? table.Place(me, LOCATION_HAND, {.type = TYPE_SPELL}) : table.Monster(me);
    Effect effect = spell ? Activation(card) : Ignition(card, LOCATION_MZONE);
    // Appending to the string and then testing that it is not empty gives true every time, so the
    // callback can log that it was asked and agree in a single expression.
    effect.SetCondition([&](const Call&) { return !(table.resolved += 'c').empty(); })
        .SetCost([&](const Call& call) {
          return !(table.resolved += call.IsProbe() ? 'k' : 'K').empty();
        })
        .SetTarget([&](const Call& call) {
          return !(table.resolved += call.IsProbe() ? 't' : 'T').empty();
        })
        .SetOperation(table.Writes('o'))
        .Register();
    table.Activate(card).Resolve();
    EXPECT_EQ(table.resolved, "cktKTo") << (spell ? "a Spell" : "an ignition effect");
  }
}

// In "ctTqa" the monster's condition and the probe of its target come once, in the window that the
// Spell opens; the real target call 'T' follows with no second 'c' or 't'. Then link 2 resolves as
// 'q' before link 1 as 'a'. The count limit is spent by that link, so the effect cannot answer a
// further one and blur the log.
TEST(Activation, AResponseIsAskedOnceInItsWindowAndActivatedWithoutAskingAgain) {
  Table table;
  Card spell = table.SpellOrTrap(me, LOCATION_HAND, TYPE_SPELL, table.Writes('a'));
  Card monster = table.Monster(opponent);
  Quick(monster, LOCATION_MZONE, EVENT_CHAINING)
      .SetCountLimit(1)
      .SetCondition([&](const Call&) { return !(table.resolved += 'c').empty(); })
      .SetTarget(
          [&](const Call& call) { return !(table.resolved += call.IsProbe() ? 't' : 'T').empty(); })
      .SetOperation(table.Writes('q'))
      .Register();
  table.Activate(spell).Respond(monster).Resolve();
  EXPECT_EQ(table.resolved, "ctTqa");
}

TEST(Activation, APermissionIsToldAndUsedUp) {
  Table table;
  Card first = table.SpellOrTrap(me, LOCATION_HAND, TYPE_TRAP);
  Card second = table.SpellOrTrap(me, LOCATION_HAND, TYPE_TRAP);
  // The count limit belongs to the permission and not to the Traps: activating the first uses it
  // up, so the second, otherwise identical, has nothing left to allow it. The value is a function
  // that is told when the permission is used, and it leaves a label as proof.
  Effect permission = FieldEffect(table.Monster(me), EFFECT_TRAP_ACT_IN_HAND)
                          .SetTargetRange(LOCATION_HAND, LOCATION_NONE)
                          .SetCountLimit(1)
                          .SetValue([](Effect e) { e.SetLabel(1); })
                          .RegisterFor(me);
  table.Activate(first)
      .Inspect([&] { EXPECT_TRUE(first.IsStatus(STATUS_ACT_FROM_HAND)); })
      .Resolve();
  EXPECT_EQ(permission.GetLabel(), 1);
  EXPECT_FALSE(table.CanActivate(second));
}

TEST(Activation, AQuickenedSpellRespondsAndATrapMayGoOffInTheTurnItWasSet) {
  Table table;
  Card first = table.SpellOrTrap(me, LOCATION_HAND, TYPE_SPELL, table.Writes('a'));
  Card quickened = table.SpellOrTrap(me, LOCATION_HAND, TYPE_SPELL, table.Writes('q'));
  Card trap = table.SpellOrTrap(me, LOCATION_SZONE, TYPE_TRAP, table.Writes('t'));
  trap.SetStatus(STATUS_SET_TURN, true);
  // Asked before any permission exists, this shows that the turn in which it was Set is what holds
  // the Trap back, so that its later response is owed to the effect registered below.
  EXPECT_FALSE(table.CanActivate(trap));
  table.Affect(quickened, EFFECT_BECOME_QUICK);
  // EFFECT_FLAG_SET_AVAILABLE lets the effect apply while its own card is face-down, which is the
  // state the Trap is in when the permission is needed.
  SingleEffect(trap, EFFECT_TRAP_ACT_IN_SET_TURN).SetProperty(EFFECT_FLAG_SET_AVAILABLE).Register();
  table.Activate(first).Respond(quickened).Respond(trap).Resolve();
  EXPECT_EQ(table.resolved, "tqa");
}

TEST(Activation, ASetSpellsOwnLeaveToBeQuickWorksFaceDown) {
  Table table;
  Card first = table.SpellOrTrap(me, LOCATION_HAND, TYPE_SPELL, table.Writes('a'));
  Card set = table.SpellOrTrap(me, LOCATION_SZONE, TYPE_SPELL, table.Writes('s'));
  // Registered without EFFECT_FLAG_SET_AVAILABLE, unlike the permission of the Trap in the test
  // before: a Set Spell's own leave to be quick has to count although the card is face-down.
  Effect quick = SingleEffect(set, EFFECT_BECOME_QUICK).WhileIn(LOCATION_SZONE).Register();
  table.Activate(first).Respond(set).Resolve();
  EXPECT_EQ(table.resolved, "sa");
  // Its condition still rules it.
  Card again = table.SpellOrTrap(me, LOCATION_SZONE, TYPE_SPELL, table.Writes('b'));
  // The clone keeps the code and the range of the first effect and differs just in a condition
  // that refuses, so the condition alone explains why this Spell is not offered.
  quick.Clone().SetCondition([](Effect) { return false; }).RegisterOn(again);
  table.Activate(table.SpellOrTrap(me, LOCATION_HAND, TYPE_SPELL)).NeverOffering(again).Resolve();
}

// A condition may register effects while it is asked, even of the very code being looked through.
TEST(Activation, ALeaveToBeQuickMayRegisterMoreWhileItIsAsked) {
  Table table;
  Card set = table.SpellOrTrap(me, LOCATION_SZONE, TYPE_SPELL, table.Writes('s'));
  Card other = table.Monster(me);
  int asked = 0;
  SingleEffect(set, EFFECT_BECOME_QUICK)
      .WhileIn(LOCATION_SZONE)
      .SetCondition([&, other](Effect) {
        ++asked;
        // Adding many effects of the code that is being searched makes the list grow in the middle
        // of the search. A search that held on to references or iterators into that list would be
        // left with dangling ones, and this many additions are likely to force its storage to
        // move.
        for (int i = 0; i < 64; ++i) SingleEffect(other, EFFECT_BECOME_QUICK).Register();
        return false;
      })
      .Register();
  // This second leave has no condition. The first refuses, so the Spell can respond only if the
  // search goes on past it and reaches this one after the list has grown. The count of askings
  // below confirms that the refusing condition really ran.
  SingleEffect(set, EFFECT_BECOME_QUICK).WhileIn(LOCATION_SZONE).Register();
  Card first = table.SpellOrTrap(me, LOCATION_HAND, TYPE_SPELL, table.Writes('a'));
  table.Activate(first).Respond(set).Resolve();
  EXPECT_EQ(table.resolved, "sa");
  EXPECT_GT(asked, 0);
}

TEST(Activation, LocksAndTollsApply) {
  Table table;
  Card spell = table.SpellOrTrap(me, LOCATION_HAND, TYPE_SPELL);
  Card monster = table.Monster(me);
  Ignition(monster, LOCATION_MZONE).Register();
  // The lock judges the effect that is to be activated, so it stops my Spell and leaves the
  // monster's ignition effect alone, as the activation further down shows.
  table.Affect(me, EFFECT_CANNOT_ACTIVATE, [](Effect, Effect re) { return re.IsSpellEffect(); });
  EXPECT_FALSE(table.CanActivate(spell));

  // The check and the payment are separate: the cost tells whether 5000 can be paid, and the
  // operation takes it when something is activated. From 8000 one activation leaves 3000, which is
  // less than 5000, so a second is refused.
  table.Affect(me, EFFECT_ACTIVATE_COST)
      .SetCost([](Effect, Effect, Player tp) { return Duel::CheckLPCost(tp, 5000); })
      .SetOperation([](const Call& call) { Duel::PayLPCost(call.tp, 5000); });
  table.Activate(monster).Resolve();
  EXPECT_FALSE(table.CanActivate(monster));
  // Restoring the LP removes the toll as a reason for refusal. Without this line the last check
  // would pass even if EFFECT_CANNOT_TRIGGER did nothing.
  Duel::SetLP(me, 8000);
  table.Affect(monster, EFFECT_CANNOT_TRIGGER);
  EXPECT_FALSE(table.CanActivate(monster));
}

// Each toll asks only for its own 500; the activation is offered only where the tolls and its own
// cost can be paid together, and its own cost is reckoned on what the tolls leave.
TEST(Activation, PaysItsTollsAndItsOwnCostFromOneTotal) {
  const Callback fixed = Cost::PayLP(1000);
  // Asks for at least 1000 and then pays as many whole thousands as there are, so the amount
  // depends on what the tolls left. With 2700 and one toll, 2200 remain, 2000 are paid and 200 are
  // left; with two tolls, 1700 remain, 1000 are paid and 700 are left.
  const Callback steps = [](const Call& call) {
    if (call.IsProbe()) return Duel::CheckLPCost(call.tp, 1000);
    Duel::PayLPCost(call.tp, Duel::GetLP(call.tp) / 1000 * 1000);
    return true;
  };
  // Pays down to exactly 100, and refuses when there is nothing above that. With 600 and one toll
  // the amount comes to 500 less 400 for the check, which is 0 after the toll, so it is not
  // offered; with 700 and one toll it is 100, so it is.
  const Callback all_but_100 = [](const Call& call) {
    int amount = Duel::GetLP(call.tp) - 100;
    if (call.IsProbe()) return amount > 0 && Duel::CheckLPCost(call.tp, amount);
    Duel::PayLPCost(call.tp, amount);
    return true;
  };
  const Callback half = Cost::PayHalfLP;
  struct Case {
    const Callback& cost;
    int lp, tolls;
    bool offered;
    int left;
  };
  // Each row gives the cost, the LP at the start, the number of tolls of 500, whether the
  // activation is offered and the LP afterwards. For the fixed cost, 1500 with one toll just
  // suffices, as 500 and 1000 leave 0, while 1400 fails though each part could be paid alone. In
  // the last row 900 covers either toll by itself but not both, so even a cost of half of what is
  // left is out of reach. Where nothing is offered the LP must be untouched, which shows that the
  // reckoning pays nothing.
  const Case cases[] = {
      {fixed, 1000, 0, true, 0},           {fixed, 1500, 1, true, 0},
      {fixed, 1400, 1, false, 1400},       {fixed, 2000, 2, true, 0},
      {fixed, 1900, 2, false, 1900},       {steps, 1400, 1, false, 1400},
      {steps, 2700, 1, true, 200},         {steps, 2700, 2, true, 700},
      {steps, 1900, 2, false, 1900},       {all_but_100, 600, 1, false, 600},
      {all_but_100, 700, 1, true, 100},    {all_but_100, 1200, 2, true, 100},
      {all_but_100, 1100, 2, false, 1100}, {half, 2000, 1, true, 750},
      {half, 2000, 2, true, 500},          {half, 900, 2, false, 900},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << &c - cases);
    Table table;
    Card spell = table.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
    Activation(spell).SetCost(c.cost).Register();
    for (int i = 0; i < c.tolls; ++i) {
      table.Affect(me, EFFECT_ACTIVATE_COST)
          .SetCost([](Effect, Effect, Player tp) { return Duel::CheckLPCost(tp, 500); })
          .SetOperation([](const Call& call) { Duel::PayLPCost(call.tp, 500); });
    }
    Duel::SetLP(me, c.lp);
    EXPECT_EQ(table.CanActivate(spell), c.offered);
    if (c.offered) table.Activate(spell).Resolve();
    EXPECT_EQ(Duel::GetLP(me), c.left);
  }
}

// The tolls are reckoned as they would be paid: changed, or paid by something else.
TEST(Activation, ReckonsTollsAsTheyWouldBePaid) {
  for (bool replaced : {false, true}) {
    Table table;
    Card spell = table.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
    Activation(spell).SetCost(Cost::PayLP(1000)).Register();
    table.Affect(me, EFFECT_ACTIVATE_COST)
        .SetCost([](Effect, Effect, Player tp) { return Duel::CheckLPCost(tp, 1000); })
        .SetOperation([](const Call& call) { Duel::PayLPCost(call.tp, 1000); });
    if (replaced) {
      Card field = table.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS},
                               {.position = POS_FACEUP});
      // Takes over a payment of exactly 1000 made by a field effect and does nothing in its place,
      // so the toll costs no LP. The Spell's own cost is 1000 as well, so the test of the effect's
      // type is what keeps it from being replaced too: 1300 less 1000 leaves 300.
      Watcher(field, LOCATION_SZONE, EFFECT_LPCOST_REPLACE)
          .SetCondition([](const Call& call) {
            return call.ev == 1000 && call.re.IsHasType(EFFECT_TYPE_FIELD);
          })
          .SetOperation([](const Call&) {})
          .Register();
    } else {
      // Cuts payments made by field effects to a quarter and leaves others as they are. The toll
      // becomes 1000 / 4 = 250 and the Spell's own cost stays 1000, so 1300 ends at 50.
      table.Affect(me, EFFECT_LPCOST_CHANGE, [](Effect, Effect re, Player, int n) {
        return re.IsHasType(EFFECT_TYPE_FIELD) ? n / 4 : n;
      });
    }
    // Reckoned at 1000, the toll would leave too little for the card's own cost.
    Duel::SetLP(me, 1300);
    EXPECT_TRUE(table.CanActivate(spell));
    table.Activate(spell).Resolve();
    EXPECT_EQ(Duel::GetLP(me), replaced ? 300 : 50);
  }
}

TEST(Chains, ResolveBackwardsAndAdmitNothingSlower) {
  Table table;
  Card spell = table.SpellOrTrap(me, LOCATION_HAND, TYPE_SPELL, table.Writes('a'));
  Card counter = table.SpellOrTrap(opponent, LOCATION_SZONE, kCounterTrap, table.Writes('b'));
  Card trap = table.SpellOrTrap(me, LOCATION_SZONE, TYPE_TRAP, table.Writes('c'));
  // Replaces the operation given above so that it can also look at the Counter Trap. That card's
  // link has already resolved by then, yet the card must still be on the field, since it is sent
  // away when the whole chain is over.
  spell.GetActivateEffect().SetOperation([&](const Call&) {
    table.resolved += 'a';
    EXPECT_TRUE(counter.IsOnField()) << "until the chain ends";
  });
  table.Activate(spell).Respond(counter).Respond(trap).Resolve();
  // The Counter Trap is link 2 and an ordinary Trap is too slow to answer it, so the chain closes
  // there and gives "ba". The planned response with the Trap is met in the window after the chain,
  // hence the 'c' at the end.
  EXPECT_EQ(table.resolved, "bac") << "the Trap had to wait for a chain of its own";
}

TEST(Chains, ALinkIsAnnouncedAsItBeginsAndEndsToResolveAndAtEachBreak) {
  Table table;
  Card spell = table.SpellOrTrap(me, LOCATION_HAND, TYPE_SPELL, [&](const Call&) {
    table.resolved += 'a';
    Duel::BreakEffect();
    table.resolved += 'b';
  });
  Card trap = table.SpellOrTrap(opponent, LOCATION_SZONE, TYPE_TRAP, table.Writes('t'));
  const std::pair<EventCode, char> events[] = {{EVENT_CHAIN_SOLVING, '<'},
                                               {EVENT_BREAK_EFFECT, '|'},
                                               {EVENT_CHAIN_SOLVED, '>'},
                                               {EVENT_CHAIN_END, '.'}};
  // One watcher for each event writes its mark, followed by a number where the event carries one.
  // The break and the end of the chain carry none, so they show as a bare mark.
  for (auto [event, mark] : events) {
    DuelWatcher(spell, event)
        .SetOperation([&table, mark](const Call& call) {
          table.resolved += mark;
          if (call.ev) table.resolved += std::to_string(call.ev);
        })
        .RegisterFor(me);
  }
  table.Activate(spell).Respond(trap).Resolve();
  // The Trap is link 2 and resolves first, giving "<2t>2". The Spell follows as link 1 with the
  // break inside its operation, "<1a|b>1", and the chain's end adds the final mark once.
  EXPECT_EQ(table.resolved, "<2t>2<1a|b>1.");
}

TEST(Chains, ALimitHoldsForOneLinkOrForTheChain) {
  for (bool till_the_end : {false, true}) {
    Table table;
    Card spell = table.SpellOrTrap(me, LOCATION_HAND, TYPE_SPELL, table.Writes('a'));
    spell.GetActivateEffect().SetTarget([=](const Call& call) {
      auto only_me = [](Effect, Player responding, Player limiting) {
        return responding == limiting;
      };
      // The limit is set in the real call alone. A probe merely asks whether the Spell could be
      // activated, and it must leave no limit behind.
      if (call.IsProbe()) return true;
      till_the_end ? Duel::SetChainLimitTillChainEnd(only_me) : Duel::SetChainLimit(only_me);
      return true;
    });
    Card mine = table.SpellOrTrap(me, LOCATION_SZONE, TYPE_TRAP, table.Writes('b'));
    Card theirs = table.SpellOrTrap(opponent, LOCATION_SZONE, TYPE_TRAP, table.Writes('c'));
    table.Activate(spell).Respond(mine).Respond(theirs).Resolve();
    // With a limit for one link, my Trap is link 2, the limit is then gone, and the opponent's
    // Trap joins as link 3: "cba". With a limit to the chain's end the opponent cannot join at
    // all, so the chain gives "ba" and their Trap starts a chain of its own afterwards.
    EXPECT_EQ(table.resolved, till_the_end ? "bac" : "cba");
  }
}

// A limit that my watcher sets once, as the first chain ends: only I may activate.
void LimitAtTheFirstChainEnd(Table& table, bool till_the_end) {
  // Allows a response where the player who responds is the one who set the limit. It captures
  // nothing, so it can be kept by the engine after this function has returned; the watcher
  // likewise captures by value. The count limit lets the watcher act at one chain's end and no
  // more, so the chains that come later do not set the limit anew.
  auto only_me = [](Effect, Player responding, Player limiting) { return responding == limiting; };
  DuelWatcher(table.Monster(me), EVENT_CHAIN_END)
      .SetCountLimit(1)
      .SetOperation([=](const Call&) {
        till_the_end ? Duel::SetChainLimitTillChainEnd(only_me) : Duel::SetChainLimit(only_me);
      })
      .RegisterFor(me);
}

// Set as a chain ends, a limit holds in the window after it: one to the chain's end through a chain
// begun there, one for a link until the first link is added.
TEST(Chains, ALimitSetAsAChainEndsHoldsInTheWindowAfterIt) {
  for (bool till_the_end : {false, true}) {
    Table table;
    LimitAtTheFirstChainEnd(table, till_the_end);
    Card spell = table.SpellOrTrap(me, LOCATION_HAND, TYPE_SPELL, table.Writes('a'));
    Card mine = table.SpellOrTrap(me, LOCATION_SZONE, TYPE_TRAP, table.Writes('b'));
    Card theirs = table.SpellOrTrap(opponent, LOCATION_SZONE, TYPE_TRAP, table.Writes('c'));
    // My Trap could already respond to the Spell, so its response is tied to a moment with no
    // chain, which is the window after the first one. There it opens a chain as link 1. A limit
    // for a link ends at that point, so the opponent joins as link 2 and "cb" follows the 'a'; a
    // limit to the chain's end holds them off until that chain too is over, giving "bc".
    table.Activate(spell)
        .RespondWhen([] { return Duel::GetCurrentChain() == 0; }, mine)
        .Respond(theirs)
        .Resolve();
    EXPECT_EQ(table.resolved, till_the_end ? "abc" : "acb");
  }
}

// The window closes with no chain, and the limit with it: the next chain is free.
TEST(Chains, ALimitSetAsAChainEndsEndsWithAWindowThatHasNoChain) {
  Table table;
  LimitAtTheFirstChainEnd(table, true);
  Card opener = table.SpellOrTrap(opponent, LOCATION_SZONE, TYPE_TRAP);
  // The condition confines this Trap to moments with no chain, so the one place where it could
  // come up is the window in which the limit holds. That it is not offered there proves that the
  // limit was in force before the window closed.
  opener.GetActivateEffect().SetCondition([](const Call&) { return Duel::GetCurrentChain() == 0; });
  table.Activate(table.SpellOrTrap(me, LOCATION_HAND, TYPE_SPELL, table.Writes('a')))
      .NeverOffering(opener)
      .Resolve();
  Card theirs = table.SpellOrTrap(opponent, LOCATION_SZONE, TYPE_TRAP, table.Writes('c'));
  table.Activate(table.SpellOrTrap(me, LOCATION_HAND, TYPE_SPELL, table.Writes('d')))
      .Respond(theirs)
      .Resolve();
  // The opponent's Trap answers the second Spell as link 2 and resolves before it, so 'c' comes
  // before 'd'. Had the limit outlived its window, the response would have been refused.
  EXPECT_EQ(table.resolved, "acd");
}

// What a watcher of a summon sets for the chain, while none is open, answers that summon: a trigger
// in the window after it still sees it, and it ends with that trigger's chain, or with the window
// when none is begun there, not at some later chain's end.
TEST(Chains, WhatIsSetForTheChainOutsideOneEndsOnceItsEventIsAnswered) {
  constexpr Passcode kMark = 777000;
  for (bool chained : {false, true}) {
    SCOPED_TRACE(chained ? "a chain follows" : "no chain follows");
    Table table;
    Card keeper = table.Monster(me);
    Card summoned = table.Monster(me, LOCATION_HAND);
    // Adds up the four kinds of thing that the watcher leaves: a flag on the card, a flag on the
    // player, an effect on the player and a relation between two cards. The sum is 4 while all are
    // there and 0 once all are gone, so a reset that misses one kind shows as a number in between.
    auto count = [=] {
      return summoned.GetFlagEffect(kMark) + Duel::GetFlagEffect(me, kMark) +
             std::ssize(Duel::GetPlayerEffect(me, kMark)) + summoned.IsRelateToCard(keeper);
    };
    DuelWatcher(keeper, EVENT_SUMMON_SUCCESS)
        .SetOperation([=](const Call&) {
          summoned.RegisterFlagEffect(kMark, RESET_CHAIN);
          Duel::RegisterFlagEffect(me, kMark, RESET_CHAIN);
          PlayerEffect(keeper, kMark, Side::You).SetReset(RESET_CHAIN).RegisterFor(me);
          summoned.CreateRelation(keeper, RESET_CHAIN);
        })
        .RegisterFor(me);
    std::vector<int> seen;
    // The trigger counts at the moment it resolves, inside the chain that it began. It must still
    // find all 4, because they end with this chain and not at its start. If it is declined nothing
    // is recorded, and the count after the play checks the window's end instead.
    OptionalTrigger(keeper, LOCATION_MZONE, EVENT_SUMMON_SUCCESS)
        .SetOperation([&seen, count](const Call&) { seen.push_back(count()); })
        .Register();
    Play summon = table.Summon(summoned);
    (chained ? summon.Trigger(keeper) : summon.Decline(keeper)).Resolve();
    EXPECT_EQ(seen, chained ? std::vector<int>{4} : std::vector<int>{});
    EXPECT_EQ(count(), 0);
  }
}

// Where the turn moves on with no window of its own, what was set for the chain there, outside one,
// has answered what set it and ends there too: before the turn player acts at the start of a Main
// Phase or the Battle Step, before the next turn begins at the end of one. A trigger that waits for
// what happened there still gets a window at once, and still sees it.
TEST(Chains, WhatIsSetForTheChainWhereTheTurnMovesOnEndsThere) {
  constexpr Passcode kMark = 777001;
  constexpr EventCode kMarked = EVENT_CUSTOM + kMark;
  // Covers three ways for the turn to move on: no trigger waits, one waits and is declined, or one
  // waits and is activated. The last two need a window at a place that otherwise has none.
  enum class Answer { None, Declined, Taken };
  struct Case {
    const char* where;
    EventCode set_at;
    Phase phase;
    int turn;
    EventCode seen_at;  // where what is left is looked at; without one, once the duel rests
    // The moves are inherited from the board, and a pointer to a member of a base class converts
    // to one of the derived class, so they can be stored with this type and called on a table.
    Play (Table::*move)();
  };
  // The play begins in turn 3, so the start of Main Phase 1 is reached by ending that turn and is
  // looked for in turn 4, while the others happen in turn 3. For the end of the turn the leftovers
  // are counted as the next Draw Phase starts: a later look could not tell whether they had lasted
  // into the new turn.
  const Case cases[] = {
      {"the start of Main Phase 1", EVENT_ADJUST, PHASE_MAIN1, 4, EVENT_NONE, &Table::EndTurn},
      {"the start of the Battle Step", EVENT_PHASE_START + PHASE_BATTLE_STEP, PHASE_BATTLE_STEP, 3,
       EVENT_NONE, &Table::ToBattlePhase},
      {"the start of Main Phase 2", EVENT_ADJUST, PHASE_MAIN2, 3, EVENT_NONE, &Table::ToMainPhase2},
      {"the end of the turn", EVENT_TURN_END, PHASE_END, 3, EVENT_PHASE_START + PHASE_DRAW,
       &Table::EndTurn},
  };
  for (const Case& c : cases) {
    for (Answer answer : {Answer::None, Answer::Declined, Answer::Taken}) {
      SCOPED_TRACE(testing::Message() << c.where << ", answer " << static_cast<int>(answer));
      Table table;
      Card keeper = table.Monster(me), marked = table.Monster(me);
      auto count = [=] {
        return marked.GetFlagEffect(kMark) + Duel::GetFlagEffect(me, kMark) +
               std::ssize(Duel::GetPlayerEffect(me, kMark)) + marked.IsRelateToCard(keeper);
      };
      bool set = false;
      // Events such as EVENT_ADJUST can come many times in a turn, so the watcher acts once, and
      // in the wanted phase and turn alone. Without that guard it could set everything again after
      // it had ended, and the final count would be wrong for a reason that has nothing to do with
      // the rule.
      DuelWatcher(keeper, c.set_at)
          .SetCondition([&set, c](const Call&) {
            return !set && Duel::GetCurrentPhase() == c.phase && Duel::GetTurnCount() == c.turn;
          })
          .SetOperation([=, &set](const Call&) {
            set = true;
            marked.RegisterFlagEffect(kMark, RESET_CHAIN);
            Duel::RegisterFlagEffect(me, kMark, RESET_CHAIN);
            PlayerEffect(keeper, kMark, Side::You).SetReset(RESET_CHAIN).RegisterFor(me);
            marked.CreateRelation(keeper, RESET_CHAIN);
            // The event of its own gives the trigger something to wait for. It is raised after the
            // four things are set, and it is left out when no answer is wanted, so that the case
            // without a window stays without one.
            if (answer != Answer::None) Duel::RaiseEvent({.code = kMarked, .ep = me, .rp = me});
          })
          .RegisterFor(me);
      std::vector<int> seen, left;
      if (answer != Answer::None) {
        OptionalTrigger(keeper, LOCATION_MZONE, kMarked)
            .SetOperation([&seen, count](const Call&) { seen.push_back(count()); })
            .Register();
      }
      if (c.seen_at != EVENT_NONE) {
        DuelWatcher(keeper, c.seen_at)
            .SetOperation([&left, count](const Call&) { left.push_back(count()); })
            .RegisterFor(me);
      }
      Play move = (table.*c.move)();
      if (answer == Answer::Declined) move.Decline(keeper).Resolve();
      if (answer == Answer::Taken) move.Trigger(keeper).Resolve();
      if (answer == Answer::None) move.Resolve();
      if (c.seen_at == EVENT_NONE) left.push_back(count());
      // Guards against an empty success: had the watcher not run, nothing would have been set, and
      // a count of 0 would prove nothing.
      EXPECT_TRUE(set);
      EXPECT_EQ(seen, answer == Answer::Taken ? std::vector<int>{4} : std::vector<int>{});
      EXPECT_EQ(left, std::vector<int>{0});
    }
  }
}

// A chain limit set there, outside a chain, has answered what set it too: the turn player's next
// chain is free, in the Main Phase or the Battle Step that began so.
TEST(Chains, AChainLimitSetWhereTheTurnMovesOnEndsThere) {
  struct Case {
    const char* where;
    EventCode set_at;
    Phase phase;
    Play (Table::*move)();
  };
  const Case cases[] = {
      {"the start of Main Phase 2", EVENT_ADJUST, PHASE_MAIN2, &Table::ToMainPhase2},
      {"the start of the Battle Step", EVENT_PHASE_START + PHASE_BATTLE_STEP, PHASE_BATTLE_STEP,
       &Table::ToBattlePhase},
  };
  for (const Case& c : cases) {
    for (bool till_the_end : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.where << (till_the_end ? ", to the chain's end" : ""));
      Table table;
      bool set = false;
      DuelWatcher(table.Monster(me), c.set_at)
          .SetCondition([&set, c](const Call&) {
            return !set && Duel::GetCurrentPhase() == c.phase && Duel::GetTurnCount() == 3;
          })
          .SetOperation([&set, till_the_end](const Call&) {
            set = true;
            // A limit that refuses both players, so if it lasted beyond this point the activation
            // checked at the end would be impossible for anyone.
            auto none = [](Effect, Player, Player) { return false; };
            till_the_end ? Duel::SetChainLimitTillChainEnd(none) : Duel::SetChainLimit(none);
          })
          .RegisterFor(me);
      // A Quick-Play Spell can be activated from the hand in the Battle Step as well as in a Main
      // Phase, so the same card serves both cases.
      Card spell = table.SpellOrTrap(me, LOCATION_HAND, kQuickPlay, table.Writes('a'));
      (table.*c.move)().Resolve();
      ASSERT_TRUE(set);
      EXPECT_TRUE(table.CanActivate(spell));
    }
  }
}

// The card is destroyed while its link waits. A normal Spell has done its part by being activated
// and still resolves, while a Continuous Spell has to be on the field when its link resolves, so
// it writes nothing.
TEST(Chains, AContinuousCardNeedsToStayToResolve) {
  for (CardType type : {TYPE_SPELL, TYPE_SPELL | TYPE_CONTINUOUS}) {
    Table table;
    Card spell = table.SpellOrTrap(me, LOCATION_HAND, type, table.Writes('a'));
    table.Activate(spell).Meanwhile([&] { Duel::Destroy(spell, REASON_EFFECT); }).Resolve();
    EXPECT_EQ(table.resolved, type == TYPE_SPELL ? "a" : "");
  }
}

TEST(Chains, AnActivatedCardCanBeTakenBackUntilItsLinkResolves) {
  struct Case {
    bool to_deck;
  };
  for (Case c : {Case{false}, {true}}) {
    Table table;
    Card spell = table.SpellOrTrap(me, LOCATION_HAND, TYPE_SPELL, table.Writes('a'));
    // Taken back in the middle of the chain, the card must stay where it was put: neither its
    // link, which still resolves, nor the end of the chain may pull it into the Graveyard.
    table.Activate(spell)
        .Meanwhile([&] {
          c.to_deck ? Duel::SendtoDeck(spell, SEQ_DECKSHUFFLE, REASON_EFFECT)
                    : Duel::SendtoHand(spell, REASON_EFFECT);
        })
        .Resolve();
    EXPECT_EQ(table.resolved, "a") << "its link still resolves";
    EXPECT_TRUE(spell.IsLocation(c.to_deck ? LOCATION_DECK : LOCATION_HAND)) << c.to_deck;
  }
  // Once it has resolved, it is bound for the Graveyard while the rest of the chain resolves.
  Table table;
  Card answer =
      table.SpellOrTrap(me, LOCATION_SZONE, TYPE_SPELL | TYPE_QUICKPLAY, table.Writes('b'));
  Card first = table.SpellOrTrap(me, LOCATION_HAND, TYPE_SPELL, [&](const Call&) {
    // The attempt to return the card reports how many cards moved, and 'a' stands for none. By now
    // the Quick-Play Spell, link 2, has resolved, so the expected "ba" says that it could no
    // longer be taken back.
    table.resolved += Duel::SendtoHand(answer, REASON_EFFECT) ? 'x' : 'a';
  });
  table.Activate(first).Respond(answer).Resolve();
  EXPECT_EQ(table.resolved, "ba");
  EXPECT_TRUE(answer.IsLocation(LOCATION_GRAVE));
}

// A Spell or Trap that left its zone and came back while the chain resolved is a new card: the
// rules send the card that was activated to the Graveyard, not it.
TEST(Chains, ACardThatCameBackWhileTheChainResolvedIsNotSentAway) {
  for (bool negated : {false, true}) {
    SCOPED_TRACE(negated ? "its activation negated" : "its link resolved");
    Table table;
    Card trap = table.SpellOrTrap(me, LOCATION_SZONE, TYPE_TRAP, table.Writes('a'));
    Card answer = negated
                      ? table.SpellOrTrap(opponent, LOCATION_SZONE, kCounterTrap, NegatesActivation,
                                          EVENT_CHAINING)
                      : table.SpellOrTrap(opponent, LOCATION_SZONE, TYPE_TRAP, table.Writes('b'));
    table.Activate(trap)
        .Respond(answer)
        .Meanwhile([&] {
          // Banishing it for a time and returning it at once puts the same card in the same kind
          // of zone, so its place alone would not tell that it had left. The end of the chain must
          // notice the move and leave it there, whether its link resolved or was negated.
          Duel::Remove(trap, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
          Duel::ReturnToField(trap);
        })
        .Resolve();
    EXPECT_EQ(table.resolved, negated ? "" : "ba");
    EXPECT_TRUE(trap.IsLocation(LOCATION_SZONE));
    EXPECT_TRUE(answer.IsLocation(LOCATION_GRAVE));
  }
}

// An Equip Spell that came back while its link waited is a new card that equips nothing: its link
// does not resolve, and the new card goes to the Graveyard all the same.
TEST(Chains, AnEquipSpellThatCameBackWhileItsLinkWaitedEquipsNothingAndGoes) {
  Table table;
  Card monster = table.Monster(me);
  Card equip = table.Place(me, LOCATION_HAND, {.type = TYPE_SPELL | TYPE_EQUIP});
  Activation(equip)
      .SetOperation([=](const Call& call) { Duel::Equip(call.tp, call.Handler(), monster); })
      .Register();
  table.Activate(equip)
      .Meanwhile([&] {
        Duel::Remove(equip, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
        Duel::ReturnToField(equip);
      })
      .Resolve();
  EXPECT_FALSE(monster.GetEquipGroup().GetFirst());
  EXPECT_TRUE(equip.IsLocation(LOCATION_GRAVE));
}

TEST(Negation, ANegatedActivationLosesItsCardButKeepsItsOaths) {
  // With the activation negated, the log is "sn": the Trap's link is solved and the Spell's is
  // reported as negated, and the card goes to the Graveyard. With just the effect negated it is
  // "ss": both links count as solved though the Spell wrote no 'a', and the Continuous Spell
  // stays. In both cases the count remains spent and the Battle Phase remains barred.
  for (bool activation : {true, false}) {
    Table table;
    Card spell =
        table.SpellOrTrap(me, LOCATION_HAND, TYPE_SPELL | TYPE_CONTINUOUS, table.Writes('a'));
    Effect effect = spell.GetActivateEffect().SetCountLimit(1, 77, EFFECT_COUNT_CODE_OATH);
    effect.SetCost([](const Call& call) {
      if (call.IsProbe()) return true;
      // Registered during payment, and marked as an oath: a condition of having activated the
      // card, which therefore outlasts the negation. The probe returns before this, or merely
      // asking would already bar the Battle Phase.
      PlayerEffect(call.Handler(), EFFECT_CANNOT_BP, Side::You)
          .AddProperty(EFFECT_FLAG_OATH)
          .RegisterFor(call.tp);
      return true;
    });
    DuelWatcher(spell, EVENT_CHAIN_NEGATED).SetOperation(table.Writes('n')).RegisterFor(me);
    DuelWatcher(spell, EVENT_CHAIN_SOLVED).SetOperation(table.Writes('s')).RegisterFor(me);
    Card trap = table.SpellOrTrap(opponent, LOCATION_SZONE, kCounterTrap,
                                  activation ? NegatesActivation : NegatesEffect, EVENT_CHAINING);
    table.Activate(spell).Respond(trap).Resolve();
    EXPECT_EQ(table.resolved, activation ? "sn" : "ss");
    EXPECT_EQ(spell.IsLocation(LOCATION_GRAVE), activation);
    EXPECT_FALSE(effect.CheckCountLimit(me));
    EXPECT_FALSE(table.CanEnterBattlePhase());
  }
}

TEST(Negation, AnEquipSpellThatKeptItselfLeavesWhenItsEffectIsNegated) {
  Table table;
  Card monster = table.Monster(me);
  Card equip = table.Place(me, LOCATION_HAND, {.type = TYPE_SPELL | TYPE_EQUIP});
  Activation(equip)
      .SetCost([](const Call& call) {
        // Tells the game not to send the card away after the chain, since it is going to equip.
        // The promise is made before the operation runs, so when the effect is then negated the
        // card would be left on the field with nothing to equip, and it must go all the same.
        if (!call.IsProbe()) call.Handler().CancelToGrave();
        return true;
      })
      .SetOperation([=](const Call& call) { Duel::Equip(call.tp, call.Handler(), monster); })
      .Register();
  Card trap =
      table.SpellOrTrap(opponent, LOCATION_SZONE, kCounterTrap, NegatesEffect, EVENT_CHAINING);
  table.Activate(equip).Respond(trap).Resolve();
  EXPECT_TRUE(equip.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(monster.GetEquipGroup().GetFirst());
}

TEST(Negation, EachProtectionStopsItsOwnKind) {
  for (EffectCode code : {EFFECT_CANNOT_INACTIVATE, EFFECT_CANNOT_DISEFFECT}) {
    for (bool activation : {true, false}) {
      Table table;
      Card spell = table.SpellOrTrap(me, LOCATION_HAND, TYPE_SPELL, table.Writes('a'));
      // The protection is asked about a link by its number. The Spell is link 1, so it is covered,
      // and the Trap that tries to negate it, link 2, is not.
      table.Affect(me, code, [](Effect, int link) { return link == 1; });
      Card trap = table.SpellOrTrap(opponent, LOCATION_SZONE, kCounterTrap,
                                    activation ? NegatesActivation : NegatesEffect, EVENT_CHAINING);
      table.Activate(spell).Respond(trap).Resolve();
      // The comparison is true for the two matching pairs: the protection against inactivation
      // with a negated activation, and the one for effects with a negated effect. There the Spell
      // resolves; in the crossed pairs the negation gets through and nothing is written.
      EXPECT_EQ(table.resolved, activation == (code == EFFECT_CANNOT_INACTIVATE) ? "a" : "");
    }
  }
}

TEST(Negation, FollowsAMonsterOffTheFieldOnlyIfItWasPutOnIt) {
  struct Case {
    bool on_the_card, leaves;
    const char* resolved;
  };
  // In the first case the field's negation reaches the monster, which stays, so its link does
  // nothing. In the second the monster is Tributed as a cost and is out of reach of that negation,
  // so the link resolves. In the third the negation was put on the monster itself and goes along
  // with it, so leaving does not help.
  for (Case c : {Case{false, false, ""}, {false, true, "a"}, {true, true, ""}}) {
    Table table;
    Card monster = table.Monster(me);
    Card negator = table.Monster(opponent);
    // A monster negated outright cannot activate its effects, so the field's negation comes once
    // the effect is activated; one that only has its effects' links negated still activates them.
    if (c.on_the_card) table.Affect(monster, EFFECT_DISABLE_EFFECT, RESET_TURN_SET);
    Ignition(monster, LOCATION_MZONE)
        .SetCost([=](const Call& call) {
          if (call.IsProbe()) return true;
          if (!c.on_the_card) {
            // Registered for the opponent, so the ranges are seen from their side: nothing on
            // their own field, and the Monster Zone across from them, which is where the
            // activating monster stands.
            FieldEffect(negator, EFFECT_DISABLE)
                .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
                .RegisterFor(opponent);
            // Makes the new negation take hold at once. Otherwise the monster could be released
            // before it was ever negated, and the second case would not show a negation that was
            // left behind.
            Duel::AdjustInstantly();
          }
          // The monster is Tributed in the same payment, after the negation applies. Where it is
          // meant to stay, the first half is true and nothing is released.
          return !c.leaves || Duel::Release(monster, REASON_COST);
        })
        .SetOperation(table.Writes('a'))
        .Register();
    table.Activate(monster).Resolve();
    EXPECT_EQ(table.resolved, c.resolved);
  }
}

TEST(Negation, ANegatedCardCannotActivateItsEffectsOnTheField) {
  struct Case {
    bool negated, cannot_be_negated;
    Location place;
    bool offered;
  };
  // The third row differs from the second only in EFFECT_FLAG_CANNOT_DISABLE, which restores the
  // offer though the card is negated. The last row repeats the refusal for a face-up Continuous
  // Spell, so the rule is not one for monsters alone.
  for (Case c : {Case{false, false, LOCATION_MZONE, true},
                 {true, false, LOCATION_MZONE, false},
                 {true, true, LOCATION_MZONE, true},
                 {true, false, LOCATION_SZONE, false}}) {
    Table table;
    Card card = c.place == LOCATION_MZONE
                    ? table.Monster(me)
                    : table.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS},
                                  {.position = POS_FACEUP});
    Effect effect = Ignition(card, c.place).SetOperation(table.Writes('a'));
    if (c.cannot_be_negated) effect.AddProperty(EFFECT_FLAG_CANNOT_DISABLE);
    effect.Register();
    if (c.negated) table.Affect(card, EFFECT_DISABLE);
    EXPECT_EQ(table.CanActivate(card), c.offered) << c.negated << c.cannot_be_negated << c.place;
  }
}

TEST(Targets, AreGuardedAnnouncedAndChanged) {
  Table table;
  Card first = table.Monster(opponent), second = table.Monster(opponent);
  Card guarded = table.Monster(opponent);
  table.Affect(guarded, EFFECT_CANNOT_BE_EFFECT_TARGET, 1);
  Card spell = table.SpellOrTrap(me, LOCATION_HAND, TYPE_SPELL, [](const Call& call) {
    Duel::Destroy(Duel::GetTargetCards(call.e), REASON_EFFECT);
  });
  spell.GetActivateEffect().SetProperty(EFFECT_FLAG_CARD_TARGET).SetTarget([](const Call& call) {
    Query targets = Opposing(call.tp, LOCATION_MZONE);
    // A call with a candidate asks about that one card and has to be answered before anything
    // else. If it fell through to the next line it would count as a probe and be answered with yes
    // for whatever card was asked about.
    if (call.chkc) return targets.Matches(call.chkc);
    return call.IsProbe() || !Duel::SelectTarget(call.tp, targets).empty();
  });
  // Runs while the Trap resolves, before the Spell's link. It first asks the waiting link which
  // cards it would accept, then swaps its target, so the Spell destroys the second monster and the
  // first one stays. The guarded monster is refused even though it stands in the right place.
  auto deflect = [=](const Call& call) {
    EXPECT_TRUE(call.eg.Equal(first));
    EXPECT_TRUE(Duel::CheckChainTarget(call.ev, second));
    EXPECT_FALSE(Duel::CheckChainTarget(call.ev, guarded));
    Duel::ChangeTargetCard(call.ev, second);
  };
  Card trap = table.SpellOrTrap(opponent, LOCATION_SZONE, TYPE_TRAP, deflect, EVENT_BECOME_TARGET);
  // The list of offered cards leaves out the guarded monster, so its protection is checked when
  // the target is chosen as well as when a change of target is considered.
  table.Activate(spell).Offering({first, second}).Choose(first).Respond(trap).Resolve();
  EXPECT_TRUE(first.IsOnField());
  EXPECT_FALSE(second.IsOnField());
}

// A target test is answered by a callback that looks at its card, or hands it on to one that does.
// One that answers, or fails, without having looked at it is a fault, and the card is no target.
TEST(Targets, ATestIsAnsweredOnlyByLookingAtItsCard) {
  const Callback looks = [](const Call& call) {
    return step::CanTarget(call, Opposing(call.tp, LOCATION_MZONE));
  };
  struct Case {
    const char* name;
    Callback target;
    bool valid, faults;
  };
  const Case cases[] = {
      {"looks first", looks, true, false},
      {"looks after the probe",
       [](const Call& call) {
         if (call.IsProbe()) return step::CanTarget(call, Opposing(call.tp, LOCATION_MZONE));
         return true;
       },
       true, false},
      {"hands it on",
       [looks](const Call& call) {
         // Handing on a copy must count as well: looking at the card through the copy has to be
         // noticed for the test that the outer callback is answering.
         Call copy = call;
         return static_cast<bool>(looks(copy));
       },
       true, false},
      {"answers the probe", [](const Call& call) { return call.IsProbe(); }, false, true},
      {"fails in the probe",
       [](const Call& call) { return call.IsProbe() && Duel::GetAttacker().IsFaceup(); }, false,
       true},
  };
  for (const Case& c : cases) {
    Table table;
    Card first = table.Monster(opponent), second = table.Monster(opponent);
    Card spell = table.SpellOrTrap(me, LOCATION_HAND, TYPE_SPELL);
    spell.GetActivateEffect().SetProperty(EFFECT_FLAG_CARD_TARGET).SetTarget([](const Call& call) {
      // A well-behaved target function for the activation itself. The one under test takes its
      // place later, so that a faulty one cannot spoil the choice of the first target.
      if (call.IsProbe() && !call.chkc) return true;
      Duel::SelectTarget(call.tp, Opposing(call.tp, LOCATION_MZONE));
      return true;
    });
    // Starts as the opposite of what is expected, so the check below also fails if the Trap never
    // resolved and nothing was asked.
    bool valid = !c.valid;
    auto ask = [&, second](const Call& call) {
      // Swaps the target function on the link that is waiting, just before that link is asked
      // whether the second monster would be a valid target.
      Duel::GetChainInfo(call.ev).triggering_effect.SetTarget(c.target);
      valid = Duel::CheckChainTarget(call.ev, second);
    };
    Card trap = table.SpellOrTrap(opponent, LOCATION_SZONE, TYPE_TRAP, ask, EVENT_BECOME_TARGET);
    table.Activate(spell).Choose(first).Respond(trap).Resolve();
    EXPECT_EQ(valid, c.valid) << c.name;
    std::vector<std::string> faults = table.TakeFaults();
    // A faulty answer must be reported exactly once and must name the reason; the other cases must
    // report nothing. The faults are taken out of the table here, so the test can examine faults
    // that it provoked on purpose.
    EXPECT_EQ(faults.size(), c.faults ? 1u : 0u) << c.name;
    for (const std::string& fault : faults) {
      EXPECT_NE(fault.find(TargetTest::kUnknowing), std::string::npos) << c.name << ": " << fault;
    }
  }
}

// Only a link whose effect targets cards has valid targets. One that sets targets without the
// card-target property has none, and its target is not asked: blind to the card, it would answer
// nothing about it.
TEST(Targets, ALinkThatDoesNotTargetCardsHasNone) {
  const Callback looks = [](const Call& call) {
    if (call.IsProbe()) return step::CanTarget(call, Opposing(call.tp, LOCATION_MZONE));
    Duel::SelectTarget(call.tp, Opposing(call.tp, LOCATION_MZONE));
    return true;
  };
  const Callback blind = [](const Call& call) {
    if (call.IsProbe()) return true;
    Duel::SelectTarget(call.tp, Opposing(call.tp, LOCATION_MZONE));
    return true;
  };
  struct Case {
    const char* name;
    EffectFlag flags;
    Callback target;
    bool valid;
  };
  const Case cases[] = {
      {"targets cards", EFFECT_FLAG_CARD_TARGET, looks, true},
      {"sets targets, looking", EFFECT_FLAG_NONE, looks, false},
      {"sets targets, blind", EFFECT_FLAG_NONE, blind, false},
  };
  for (const Case& c : cases) {
    Table table;
    Card first = table.Monster(opponent), second = table.Monster(opponent);
    Card spell = table.SpellOrTrap(me, LOCATION_HAND, TYPE_SPELL);
    spell.GetActivateEffect().SetProperty(c.flags).SetTarget(c.target);
    bool valid = !c.valid;
    auto ask = [&valid, second](const Call& call) {
      valid = Duel::CheckChainTarget(call.ev, second);
    };
    // Listens for the activation and not for a card becoming a target, so the question can be put
    // in the same way to links without the card-target property.
    Card trap = table.SpellOrTrap(opponent, LOCATION_SZONE, TYPE_TRAP, ask, EVENT_CHAINING);
    table.Activate(spell).Choose(first).Respond(trap).Resolve();
    EXPECT_EQ(valid, c.valid) << c.name;
    EXPECT_TRUE(table.TakeFaults().empty()) << c.name;
  }
}

// An effect whose only valid target is the attacker takes it as its probe would: still in the
// battle and passing the filter, here in Attack Position. Turned to Defense Position once it is
// targeted, the attacker is no longer a valid target, and no other card ever is.
TEST(Targets, TheAttackerIsAValidTargetOnlyWhileItPassesTheFilter) {
  struct Case {
    const char* name;
    bool turned, asks_of_attacker, valid;
  };
  const Case cases[] = {
      {"the attacker as it was", false, true, true},
      {"the attacker in Defense Position", true, true, false},
      {"another monster", false, false, false},
  };
  for (const Case& c : cases) {
    Table table;
    Card attacker = table.Monster(me), other = table.Monster(me);
    Card trap = table.SpellOrTrap(opponent, LOCATION_SZONE, TYPE_TRAP, {}, EVENT_ATTACK_ANNOUNCE);
    trap.GetActivateEffect().SetProperty(EFFECT_FLAG_CARD_TARGET).SetTarget([](const Call& call) {
      // The position filter is applied whenever the target is examined, not just at activation.
      // That is why the same attacker is accepted in the first case and refused once the second
      // has turned it.
      return step::TargetAttacker(call, CATEGORY_NONE, &Card::IsAttackPos);
    });
    bool valid = !c.valid;
    auto ask = [&](const Call& call) {
      if (c.turned) Duel::ChangePosition(attacker, POS_FACEUP_DEFENSE);
      valid = Duel::CheckChainTarget(call.ev, c.asks_of_attacker ? attacker : other);
    };
    Card answer = table.SpellOrTrap(me, LOCATION_SZONE, TYPE_TRAP, ask, EVENT_BECOME_TARGET);
    table.Attack(attacker).Respond(trap).Respond(answer).Resolve();
    EXPECT_EQ(valid, c.valid) << c.name;
  }
}

// A probe finds as many targets as it wants only among the cards that pass its filter and that the
// effect may target: here one of three monsters, as one is face-down and one cannot be targeted.
TEST(Targets, AreFoundAmongTheCardsThatPassTheFilterAndMayBeTargeted) {
  for (int wanted : {0, 1, 2}) {
    Table table;
    table.Affect(table.Monster(opponent), EFFECT_CANNOT_BE_EFFECT_TARGET, 1);
    table.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT},
                {.position = POS_FACEDOWN_DEFENSE});
    table.Monster(opponent);
    Card spell = table.SpellOrTrap(me, LOCATION_HAND, TYPE_SPELL);
    spell.GetActivateEffect().SetProperty(EFFECT_FLAG_CARD_TARGET).SetTarget([=](const Call& call) {
      Query faceup = Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup);
      // Outside a probe the function simply agrees and selects nothing, since the test asks for no
      // more than whether the Spell could be activated. A wish for 0 targets is met in any case, 1
      // is met by the one eligible monster, and 2 is not.
      return !call.IsProbe() || Duel::IsExistingTarget(faceup, wanted);
    });
    EXPECT_EQ(table.CanActivate(spell), wanted < 2) << wanted;
  }
}

TEST(Targets, ARelationIsToOneEffectWhetherTheCardWasTargetedOrNot) {
  Table table;
  Card targeted = table.Monster(opponent), named = table.Monster(opponent);
  Card moved = table.Monster(opponent);
  Card trap = table.SpellOrTrap(opponent, LOCATION_SZONE, TYPE_TRAP, [&](const Call& call) {
    table.resolved += targeted.IsRelateToEffect(call.e) ? 'T' : 't';
    Duel::SendtoHand(moved, REASON_EFFECT);
  });
  Card spell = table.SpellOrTrap(me, LOCATION_HAND, TYPE_SPELL, [&](const Call& call) {
    for (Card c : {targeted, named, moved})
      table.resolved += c.IsRelateToEffect(call.e) ? '1' : '0';
    table.resolved += named.IsRelateToEffect(trap.GetActivateEffect()) ? 'N' : 'n';
  });
  spell.GetActivateEffect().SetProperty(EFFECT_FLAG_CARD_TARGET).SetTarget([=](const Call& call) {
    if (call.IsProbe()) return true;
    Duel::SelectTarget(
        call.tp, Opposing(call.tp, LOCATION_MZONE).Where([=](Card c) { return c == targeted; }));
    // Ties two more monsters to the effect without targeting them. The one that stays keeps its
    // tie until the Spell resolves, while the one that the Trap returns to the hand loses it by
    // moving.
    named.CreateEffectRelation(call.e);
    moved.CreateEffectRelation(call.e);
    return true;
  });
  table.Activate(spell).Respond(trap).Resolve();
  // The Trap resolves first and writes 't', as the targeted monster is tied to the Spell's effect
  // and not to the Trap's. The Spell then finds the targeted and the named monster related and the
  // moved one not, "110", and the final 'n' says that the named monster has no tie to the Trap
  // either.
  EXPECT_EQ(table.resolved, "t110n");
}

// A card that moves on while its trigger's link waits, and comes back where the same trigger is
// raised again, is a new card to the waiting link: only the new event's link finds it related.
TEST(Targets, ARelationIsToOneLinkOfTheEffect) {
  Table table({.mode = DUEL_MODE_MR5});
  Card monster = table.Monster(me);
  ForcedTrigger(monster, EVENT_TO_GRAVE)
      .SetOperation([&](const Call& call) {
        table.resolved += call.Handler().IsRelateToEffect(call.e) ? 'r' : 'u';
      })
      .Register();
  table.Destroy(me, monster)
      .Forced(monster)
      .Meanwhile([&] {
        Duel::Remove(monster, POS_FACEUP, REASON_EFFECT);
        Duel::SendtoGrave(monster, REASON_EFFECT);
      })
      .Resolve();
  // The first link finds the monster unrelated, because it left the Graveyard and returned while
  // that link waited. The second arrival raises the trigger again, and that new link finds it
  // related. A relation kept for the effect as a whole, and not for each link, could not tell the
  // two apart.
  EXPECT_EQ(table.resolved, "ur");
}

// The empty card is refused where it is related, and leaves nothing that the end of the link trips
// on.
TEST(Targets, AnEmptyCardIsNotRelated) {
  Table table;
  Card monster = table.Monster(opponent);
  Card spell = table.SpellOrTrap(me, LOCATION_HAND, TYPE_SPELL, [&](const Call& call) {
    table.resolved += monster.IsRelateToEffect(call.e) ? "related" : "unrelated";
  });
  spell.GetActivateEffect().SetTarget([=, &table](const Call& call) {
    if (call.IsProbe()) return true;
    try {
      // Throwing here is the expected behaviour, and it is caught inside the target function so
      // that the activation goes on. The relation made right after it has to work as usual.
      Card().CreateEffectRelation(call.e);
    } catch (const ScriptError&) {
      table.resolved += "refused, ";
    }
    monster.CreateEffectRelation(call.e);
    return true;
  });
  table.Activate(spell).Resolve();
  EXPECT_EQ(table.resolved, "refused, related");
  // The tie lasts as long as the link: once the chain is over, the monster is no longer related to
  // the same effect.
  EXPECT_FALSE(monster.IsRelateToEffect(spell.GetActivateEffect()));
}

TEST(Targets, AProbeOrAWatcherDoesNotWriteOnAnotherLink) {
  Table table;
  // Writes chain data whenever it is called, whether it is allowed to or not. It is used as the
  // target of a Trap that could respond, which is asked as a probe, and as the operation and the
  // target of watchers. All of these run while the Spell's link is the latest one, so a careless
  // write would land there.
  auto scribble = [](const Call&) {
    Duel::SetTargetParam(9);
    Duel::SetOperationInfo(CATEGORY_DRAW, {});
    return true;
  };
  Card spell = table.SpellOrTrap(me, LOCATION_HAND, TYPE_SPELL, [&](const Call&) {
    bool clean =
        Duel::GetChainInfo().target_param == 0 && !Duel::GetOperationInfo(0, CATEGORY_DRAW);
    table.resolved = clean ? "clean" : "written on";
  });
  table.SpellOrTrap(opponent, LOCATION_SZONE, TYPE_TRAP).GetActivateEffect().SetTarget(scribble);
  DuelWatcher(spell, EVENT_CHAINING).SetOperation(scribble).RegisterFor(me);
  DuelWatcher(spell, EVENT_CHAINING).SetTarget(scribble).RegisterFor(me);
  table.Activate(spell).Resolve();
  EXPECT_EQ(table.resolved, "clean");
}

TEST(Triggers, OnlyAPlainOptionalOneMissesItsTiming) {
  struct Case {
    bool forced, delayed, something_follows, activates;
  };
  const Case cases[] = {{false, false, false, true},
                        {false, false, true, false},
                        {false, true, true, true},
                        {true, false, true, true}};
  for (const Case& c : cases) {
    Table table;
    Card monster = table.Monster(me);
    (c.forced ? ForcedTrigger(monster, EVENT_TO_GRAVE) : OptionalTrigger(monster, EVENT_TO_GRAVE))
        .SetProperty(c.delayed ? EFFECT_FLAG_DELAY : EFFECT_FLAG_NONE)
        .SetOperation(table.Writes('t'))
        .Register();
    Play play = table.Do(me, [&](const Call& call) {
      Duel::Destroy(monster, REASON_EFFECT);
      // The draw below happens in each case. Without a break it counts as simultaneous with the
      // destruction, so an optional trigger is still in time; with the break, the draw is the last
      // thing to have happened, and a plain optional trigger misses its moment.
      if (c.something_follows) Duel::BreakEffect();
      Draws(call);
    });
    (c.activates && !c.forced ? play.Trigger(monster) : play).Resolve();
    EXPECT_EQ(table.resolved, c.activates ? "t" : "") << "case " << &c - cases;
  }
}

// A monster that arrives with its effects negated cannot use its own summon trigger, unless that
// trigger cannot be negated.
TEST(Triggers, ANegatedCardOnTheFieldCannotUseThem) {
  for (bool cannot_be_negated : {false, true}) {
    Table table;
    Card monster = table.Monster(me, LOCATION_GRAVE);
    // Set up before the summon, from the Graveyard, where nothing negates the monster yet. What
    // decides is its state once it has arrived.
    Effect trigger =
        OptionalTrigger(monster, EVENT_SPSUMMON_SUCCESS).SetOperation(table.Writes('t'));
    if (cannot_be_negated) trigger.AddProperty(EFFECT_FLAG_CANNOT_DISABLE);
    trigger.Register();
    Play play = table.Do(me, [monster](const Call& call) {
      // The step puts the monster on the field but does not yet announce the summon. The negation
      // is registered in between, so when the completed summon raises its event the monster is
      // negated already.
      if (!Duel::SpecialSummonStep(monster, call.tp)) return;
      monster.RegisterEffect(
          SingleEffect(call.Handler(), EFFECT_DISABLE).SetReset(RESET_EVENT | RESETS_STANDARD),
          true);
      Duel::SpecialSummonComplete();
    });
    (cannot_be_negated ? play.Trigger(monster) : play.NeverOffering(monster)).Resolve();
    EXPECT_EQ(table.resolved, cannot_be_negated ? "t" : "");
  }
}

TEST(Triggers, GoOnTheChainByKindAndPlayerAfterContinuousEffects) {
  Table table;
  // The letters give the link that each trigger should become: my forced one, the opponent's
  // forced one, my optional one, the opponent's optional one, and last the one in the hand. They
  // are registered in a different order, so the sequence has to come from the rules and not from
  // the order of registration.
  auto add = [&](Player player, Location place, bool forced, char letter) {
    Card card = table.Monster(player, place);
    (forced ? ForcedTrigger(card, place, EVENT_DRAW) : OptionalTrigger(card, place, EVENT_DRAW))
        .SetOperation(table.Writes(letter))
        .Register();
    return card;
  };
  Card hidden = add(me, LOCATION_HAND, false, '5');
  Card theirs = add(opponent, LOCATION_MZONE, false, '4');
  Card mine = add(me, LOCATION_MZONE, false, '3');
  add(opponent, LOCATION_MZONE, true, '2');
  add(me, LOCATION_MZONE, true, '1');
  Watcher(mine, LOCATION_MZONE, EVENT_DRAW)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetOperation(table.Writes('d'))
      .Register();
  Watcher(mine, LOCATION_MZONE, EVENT_DRAW).SetOperation(table.Writes('c')).Register();
  auto draw = [&](const Call& call) {
    Draws(call);
    table.resolved += '.';
  };
  table.Do(me, draw).Trigger(mine).Trigger(theirs).Trigger(hidden).Resolve();
  // The dot marks the end of the drawing operation. The plain watcher 'c' runs inside it, right at
  // the draw, while the delayed watcher 'd' waits until the operation is over. The triggers then
  // form links 1 to 5 and resolve as "54321".
  EXPECT_EQ(table.resolved, "c.d54321");
}

TEST(Triggers, ACardThatMovedOnTriggersOnlyUnderTheOlderRules) {
  for (DuelFlag mode : {DUEL_MODE_MR5, DUEL_MODE_MR4}) {
    Table table({.mode = mode});
    Card monster = table.Monster(me);
    ForcedTrigger(monster, EVENT_TO_GRAVE).SetOperation(table.Writes('t')).Register();
    // Moves the monster through the Graveyard and straight on within one operation, so by the time
    // triggers are gathered it is no longer where its event put it.
    auto send_on = [&](const Call&) {
      Duel::Destroy(monster, REASON_EFFECT);
      Duel::Remove(monster, POS_FACEUP, REASON_EFFECT);
    };
    table.Do(me, send_on).Resolve();
    EXPECT_EQ(table.resolved, mode == DUEL_MODE_MR4 ? "t" : "");
  }
}

TEST(Triggers, ACardCanBeMadeToIgnoreTheEventThatBroughtIt) {
  for (EffectFlag2 flag : {EFFECT_FLAG2_NONE, EFFECT_FLAG2_CHECK_SIMULTANEOUS}) {
    Table table;
    Card monster = table.Monster(me);
    ForcedTrigger(monster, LOCATION_GRAVE, EVENT_DESTROYED)
        .SetProperty(EFFECT_FLAG_DELAY, flag)
        .SetOperation(table.Writes('t'))
        .Register();
    table.Destroy(opponent, monster).Resolve();
    table.Destroy(opponent, table.Monster(me)).Resolve();
    // The first destruction is the one that brings the monster to the Graveyard, the second is of
    // another monster while it lies there. A trigger with the flag passes over the first and
    // writes one 't'; without it, both are answered.
    EXPECT_EQ(table.resolved, flag ? "t" : "tt");
  }
}

TEST(Triggers, ACardThatIgnoresWhatBroughtItIgnoresAllOfThatOperation) {
  for (bool broken : {false, true}) {
    Table table;
    Card card = table.Monster(me);
    OptionalTrigger(card, LOCATION_GRAVE, EVENT_SPSUMMON_SUCCESS)
        .SetProperty(EFFECT_FLAG_DELAY, EFFECT_FLAG2_CHECK_SIMULTANEOUS)
        .SetOperation(table.Writes('t'))
        .Register();
    Card monster = table.Monster(me, LOCATION_HAND);
    Play play = table.Do(me, [=](const Call&) {
      Duel::SendtoGrave(card, REASON_EFFECT);
      // The break splits the operation in two. The card then reached the Graveyard before the
      // summon and not together with it, so it may answer the summon although it has the flag.
      if (broken) Duel::BreakEffect();
      Duel::SpecialSummon(monster, me);
    });
    if (broken) {
      play.Trigger(card).Resolve();
    } else {
      play.NeverOffering(card).Resolve();
    }
    EXPECT_EQ(table.resolved, broken ? "t" : "") << broken;
  }
}

TEST(Triggers, AMaterialIgnoresTheSummonThatUsedIt) {
  Table table;
  Card material = table.Monster(me);
  OptionalTrigger(material, LOCATION_GRAVE, EVENT_SPSUMMON_SUCCESS)
      .SetProperty(EFFECT_FLAG_DELAY, EFFECT_FLAG2_CHECK_SIMULTANEOUS)
      .SetOperation(table.Writes('t'))
      .Register();
  Card link =
      table.Place(me, LOCATION_EXTRA,
                  {.type = TYPE_EFFECT | TYPE_LINK, .level = 1, .markers = LINK_MARKER_BOTTOM});
  Link::AddProcedure(link, {.min = 1, .max = 1});
  // A window in which the summon could be negated comes between the materials and the success.
  Card trap = table.SpellOrTrap(opponent, LOCATION_SZONE, TYPE_TRAP, {}, EVENT_SPSUMMON);
  table.SpecialSummon(link).Choose(material).NeverOffering(material).Resolve();
  // The Trap was never flipped, so it did no more than open the window. The window alone must not
  // make the game forget that the material was used for this very summon.
  EXPECT_TRUE(trap.IsFacedown());
  EXPECT_TRUE(link.IsLocation(LOCATION_MZONE) && material.IsLocation(LOCATION_GRAVE));
  Card other =
      table.Place(me, LOCATION_EXTRA,
                  {.type = TYPE_EFFECT | TYPE_LINK, .level = 1, .markers = LINK_MARKER_BOTTOM});
  Link::AddProcedure(other, {.min = 1, .max = 1});
  // The control: a second Link Summon uses another monster as its material, and now the card in
  // the Graveyard hears a summon that it had no part in, so it triggers.
  table.SpecialSummon(other).Choose(link).Trigger(material).Resolve();
  EXPECT_EQ(table.resolved, "t");
}

TEST(Triggers, ATributeIgnoresTheSummonThatUsedIt) {
  Table table;
  Card tribute = table.Monster(me);
  OptionalTrigger(tribute, LOCATION_GRAVE, EVENT_SUMMON_SUCCESS)
      .SetProperty(EFFECT_FLAG_DELAY, EFFECT_FLAG2_CHECK_SIMULTANEOUS)
      .SetOperation(table.Writes('t'))
      .Register();
  // A Level 5 monster needs one Tribute, and the monster already on the field is the one available
  // for it.
  Card big = table.Place(me, LOCATION_HAND, {.level = 5});
  table.Summon(big).NeverOffering(tribute).Resolve();
  EXPECT_TRUE(big.IsLocation(LOCATION_MZONE) && tribute.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(table.resolved, "");
}

TEST(Triggers, AskTheirConditionOnceAndCanBelongToTheEventsPlayer) {
  Table table;
  ForcedTrigger(table.Monster(me), LOCATION_MZONE, EVENT_DRAW)
      .SetProperty(EFFECT_FLAG_EVENT_PLAYER)
      .SetCondition([&](const Call&) { return !(table.resolved += '?').empty(); })
      .SetOperation([&](const Call& call) { table.resolved += call.tp == me ? 'm' : 'o'; })
      .Register();
  table.Do(opponent, Draws).Resolve();
  EXPECT_EQ(table.resolved, "?o");
}

// Two events of the same code and cards in one resolution are told apart by their ids, and each
// trigger's every call carries the id of its own event.
TEST(Triggers, EachCallCarriesTheIdOfItsOwnEvent) {
  Table table;
  Card monster = table.Monster(me);
  std::vector<int> asked, resolved;
  ForcedTrigger(table.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS}),
                LOCATION_SZONE, EVENT_TO_HAND)
      .SetCondition([&](const Call& call) { return asked.push_back(call.event_id), true; })
      .SetTarget([&](const Call& call) {
        asked.push_back(call.event_id);
        return true;
      })
      .SetOperation([&](const Call& call) { resolved.push_back(call.event_id); })
      .Register();
  table
      .Do(me,
          [=](const Call&) {
            // Sends the same monster to the hand twice in one resolution, with a summon between to
            // bring it back to the field. The two events agree in code and cards, so the id is the
            // one thing that can tell them apart.
            Duel::SendtoHand(monster, REASON_EFFECT);
            Duel::SpecialSummon(monster, me);
            Duel::SendtoHand(monster, REASON_EFFECT);
          })
      .Resolve();
  ASSERT_EQ(resolved.size(), 2u);
  EXPECT_NE(resolved[0], resolved[1]);
  for (int id : resolved) {
    EXPECT_NE(id, 0);
    // The ids of the condition, the probe and the real target are gathered in one list, so each
    // event's id must be there three times. Two calls that swapped ids would make one of the
    // counts too high and the other too low.
    EXPECT_EQ(std::ranges::count(asked, id), 3) << "the condition, the probe and the target";
  }
}

TEST(Triggers, AForcedQuickEffectAnswersEachLinkOnce) {
  Table table;
  ForcedQuick(table.Monster(opponent), LOCATION_MZONE, EVENT_CHAINING)
      .SetCondition([](const Call& call) { return call.re.IsSpellEffect(); })
      .SetOperation(table.Writes('q'))
      .Register();
  table.Activate(table.SpellOrTrap(me, LOCATION_HAND, TYPE_SPELL, table.Writes('a'))).Resolve();
  EXPECT_EQ(table.resolved, "qa");
}

// The windows look for forced quick effects only while one is listed: one that stays after another
// has gone, or that was listed again under another event, still answers.
TEST(Triggers, AForcedQuickEffectAnswersWhileOneIsListed) {
  Table table;
  Card monster = table.Monster(opponent);
  // Registered and removed again before the play, so it must leave no 'g'. Its removal must not
  // make the game believe that no forced quick effect is left.
  ForcedQuick(monster, LOCATION_MZONE, EVENT_CHAINING)
      .SetOperation(table.Writes('g'))
      .Register()
      .Reset();
  // Listed first for a summon and moved to EVENT_CHAINING after registration. Whatever is kept by
  // event code has to follow the change, or the effect would be missed when the Spell is
  // activated.
  ForcedQuick(monster, LOCATION_MZONE, EVENT_SUMMON_SUCCESS)
      .SetCondition([](const Call& call) { return call.re.IsSpellEffect(); })
      .SetOperation(table.Writes('q'))
      .Register()
      .SetCode(EVENT_CHAINING);
  table.Activate(table.SpellOrTrap(me, LOCATION_HAND, TYPE_SPELL, table.Writes('a'))).Resolve();
  EXPECT_EQ(table.resolved, "qa");
}

TEST(Windows, EachPhaseEffectHasOneTurn) {
  Table table;
  Card monster = table.Monster(me), declined = table.Monster(opponent);
  constexpr EventCode kEnd = EVENT_PHASE + PHASE_END;
  Effect optional = OptionalTrigger(monster, LOCATION_MZONE, kEnd)
                        .SetCountLimit(1)
                        .SetOperation(table.Writes('o'))
                        .Register();
  ForcedTrigger(monster, LOCATION_MZONE, kEnd)
      .SetCountLimit(1)
      .SetOperation(table.Writes('f'))
      .Register();
  OptionalTrigger(declined, LOCATION_MZONE, kEnd)
      .SetCountLimit(1)
      .SetOperation(table.Writes('x'))
      .Register();
  DuelWatcher(monster, kEnd)
      .SetReset(RESET_PHASE | PHASE_END)
      .SetOperation(table.Writes('c'))
      .RegisterFor(me);
  table.EndTurn().Trigger(monster, optional).Decline(declined).Resolve();
  // The watcher comes first, then the forced trigger, then the optional one. They resolve in that
  // order, 'f' before 'o', because each has a chain of its own; as two links of one chain they
  // would resolve backwards. The declined trigger leaves nothing.
  EXPECT_EQ(table.resolved, "cfo");
}

// The looks at a phase's effects share one copy of them only while nothing is listed in between: a
// trigger that the condition of a forced one that is not placed registers is still offered.
TEST(Windows, APhaseTriggerListedWhileThePhaseIsLookedAtIsOffered) {
  Table table;
  Card monster = table.Monster(me), other = table.Monster(me);
  constexpr EventCode kEnd = EVENT_PHASE + PHASE_END;
  Effect late =
      OptionalTrigger(other, LOCATION_MZONE, kEnd).SetCountLimit(1).SetOperation(table.Writes('l'));
  ForcedTrigger(monster, LOCATION_MZONE, kEnd)
      .SetCondition([late](const Call&) {
        // A condition can be asked several times, so the id, which is 0 as long as the effect is
        // not registered, ensures that the other trigger is registered once. Returning false keeps
        // the forced trigger itself out of the chain, so "l" comes from the late one alone.
        if (late->id == 0) late.Register();
        return false;
      })
      .SetOperation(table.Writes('f'))
      .Register();
  table.EndTurn().Trigger(other, late).Resolve();
  EXPECT_EQ(table.resolved, "l");
}

// One without a count limit comes again after it resolves, for as long as it can be activated;
// once declined, it is not asked again in that phase.
TEST(Windows, APhaseTriggerWithoutACountLimitComesAgainWhileItCan) {
  Table table;
  Card monster = table.Monster(me), other = table.Monster(opponent);
  constexpr EventCode kEnd = EVENT_PHASE + PHASE_END;
  ForcedTrigger(monster, LOCATION_MZONE, kEnd)
      .SetTarget([&](const Call&) { return table.resolved.size() < 3; })
      .SetOperation(table.Writes('f'))
      .Register();
  OptionalTrigger(other, LOCATION_MZONE, kEnd).SetOperation(table.Writes('o')).Register();
  table.EndTurn().Trigger(other).Decline(other).Resolve();
  EXPECT_EQ(table.resolved, "fffo");
}

// The card is not activated in any case. Its condition collects the phases in which it is asked,
// and it is asked only where the timing already admits the card, so the collected bits show which
// windows were open to it.
TEST(Windows, TheDamageStepAdmitsOnlyWhatIsMeantForIt) {
  struct Case {
    CardType type;
    EffectFlag flags;
    bool in_step, in_calculation;
    DuelFlag mode = DUEL_MODE_MR5;
  };
  const Case cases[] = {{TYPE_TRAP, EFFECT_FLAG_NONE, false, false},
                        {TYPE_TRAP, EFFECT_FLAG_DAMAGE_STEP, true, false},
                        {TYPE_TRAP, EFFECT_FLAG_DAMAGE_CAL, false, true},
                        {TYPE_TRAP, EFFECT_FLAG_DAMAGE_CAL, true, true, DUEL_MODE_GOAT},
                        {kCounterTrap, EFFECT_FLAG_NONE, true, true}};
  for (const Case& c : cases) {
    Table table({.mode = c.mode});
    Phase asked_in = PHASE_NONE;
    table.SpellOrTrap(opponent, LOCATION_SZONE, c.type)
        .GetActivateEffect()
        .SetProperty(c.flags)
        .SetCondition([&](const Call&) { return (asked_in |= Duel::GetCurrentPhase()) != 0; });
    table.Attack(table.Monster(me)).Resolve();
    EXPECT_EQ((asked_in & PHASE_DAMAGE) != 0, c.in_step) << "case " << &c - cases;
    EXPECT_EQ((asked_in & PHASE_DAMAGE_CAL) != 0, c.in_calculation) << "case " << &c - cases;
  }
}

TEST(Windows, ASummonIsFirstOpenToNegationAlone) {
  Table table;
  Card monster = table.Monster(me, LOCATION_HAND);
  auto negate = [](const Call& call) { Duel::NegateSummon(call.eg); };
  Card negator = table.SpellOrTrap(opponent, LOCATION_SZONE, kCounterTrap, negate, EVENT_SUMMON);
  Card late = table.SpellOrTrap(opponent, LOCATION_SZONE, TYPE_TRAP, {}, EVENT_SUMMON_SUCCESS);
  // The first window comes before the summon has succeeded. Once the summon is negated there, the
  // event of its success must not follow, so the second Trap is not offered and the monster ends
  // in the Graveyard.
  table.Summon(monster).Respond(negator).NeverOffering(late).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
}

// An event is answered whatever came before it in the window, even one that something else
// listens to.
TEST(Windows, AnEventIsAnsweredWhateverCameBeforeIt) {
  Table table;
  constexpr EventCode kFirst = EVENT_CUSTOM + 1, kSecond = EVENT_CUSTOM + 2;
  Card watcher = table.Monster(me);
  // Listens for the first event but refuses it, so that event is looked at and leads to nothing.
  // The search for answers must then still come to the second event, which the Trap is waiting
  // for.
  OptionalTrigger(watcher, LOCATION_MZONE, kFirst)
      .SetCondition([](const Call&) { return false; })
      .Register();
  Card trap =
      table.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  Activation(trap, kSecond)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetOperation(table.Writes('t'))
      .Register();
  table
      .Do(me,
          [](const Call& call) {
            for (EventCode code : {kFirst, kSecond}) {
              Duel::RaiseEvent({.code = code, .ep = call.tp, .re = call.e, .rp = call.tp});
            }
          })
      .Respond(trap)
      .Resolve();
  EXPECT_EQ(table.resolved, "t");
}

// A monster hears of what happens to it through its own effects and through its Equip Spell's, in
// the order in which they were listed, one card's between the other's; the same effects of cards
// in the Deck hear nothing of it, and only the field's effects hear of the event of all of them.
TEST(Windows, ACardHearsOfItselfThroughItsOwnAndItsEquipsEffectsInTheOrderListed) {
  for (bool triggers : {false, true}) {
    Table table;
    constexpr EventCode kRaised = EVENT_CUSTOM + 1;
    const EffectType kind = triggers ? EFFECT_TYPE_TRIGGER_F : EFFECT_TYPE_CONTINUOUS;
    // Builds the same listener for each reach: a card's own events, those of the monster it
    // equips, or those of the field. Only the field kind needs a range, as the place from which it
    // listens; the other two follow their card or the equipped monster.
    auto listen = [&](Card card, EffectType reach, char letter) {
      Effect::CreateEffect(card)
          .SetType(reach | kind)
          .SetCode(kRaised)
          .SetRange(reach == EFFECT_TYPE_FIELD ? LOCATION_MZONE : LOCATION_NONE)
          .SetOperation(table.Writes(letter))
          .Register();
    };
    for (int i = 0; i < 4; ++i) listen(table.Monster(me, LOCATION_DECK), EFFECT_TYPE_SINGLE, 'x');
    Card monster = table.Monster(me);
    Card equip = table.Place(me, LOCATION_HAND, {.type = TYPE_SPELL | TYPE_EQUIP});
    // Accepts whatever monster the Spell is to equip, so that the equipping in the operation holds
    // and the listener on the equipped monster has something to hear.
    table.Affect(equip, EFFECT_EQUIP_LIMIT, [](Effect, Card) { return true; });
    listen(monster, EFFECT_TYPE_SINGLE, 'a');
    listen(equip, EFFECT_TYPE_EQUIP, 'b');
    listen(monster, EFFECT_TYPE_SINGLE, 'c');
    listen(table.Monster(opponent), EFFECT_TYPE_FIELD, 'f');
    table
        .Do(me,
            [&, equip, monster](const Call& call) {
              Duel::Equip(call.tp, equip, monster);
              table.resolved += '.';
              // Raises the event twice in two forms: first for the monster alone, which 'a', 'b'
              // and 'c' hear, then for a group that holds it, which the field's 'f' hears. The dot
              // before them shows that nothing was heard earlier.
              Duel::RaiseSingleEvent(monster, {.code = kRaised, .ep = call.tp});
              Duel::RaiseEvent({.code = kRaised, .eg = Group(monster), .ep = call.tp});
            })
        .Resolve();
    // Forced triggers of one player go on the chain in the order listed and resolve backwards.
    EXPECT_EQ(table.resolved, triggers ? ".fcba" : ".abcf") << (triggers ? "triggers" : "watchers");
  }
}

TEST(Windows, TheOldestRulesGiveAnIgnitionEffectPriority) {
  for (DuelFlag mode : {DUEL_MODE_MR5, DUEL_MODE_MR1}) {
    Table table({.mode = mode});
    Card monster = table.Monster(me, LOCATION_HAND);
    Ignition(monster, LOCATION_MZONE).SetCountLimit(1).Register();
    Play play = table.Summon(monster);
    (mode == DUEL_MODE_MR1 ? play.Respond(monster) : play.NeverOffering(monster)).Resolve();
  }
}

TEST(Windows, AWatcherCanStartAChainOfItsOwn) {
  Table table;
  Card trap = table.SpellOrTrap(opponent, LOCATION_SZONE, TYPE_TRAP, [](const Call& call) {
    Duel::SetLP(call.tp, 2 * Duel::GetLP(call.tp));
  });
  Effect activation = trap.GetActivateEffect().SetProperty(EFFECT_FLAG_DAMAGE_CAL);
  DuelWatcher(trap, EVENT_PRE_BATTLE_DAMAGE)
      .SetOperation([=](const Call&) { Duel::Activate(activation); })
      .RegisterFor(opponent);
  table.Attack(table.Monster(me)).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 15000);
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
}

TEST(Activation, IsCountedPerPlayerAndTurnUnlessAllowedOrNegated) {
  Table table;
  // The function names what is not to be counted: it is true for Spells and Traps, so the counter
  // holds activations of monster effects. That is why the opponent, who activates Traps, stays at
  // 0.
  Duel::AddCustomActivityCounter(1, ACTIVITY_CHAIN, [](Effect e) { return !e.IsMonsterEffect(); });
  auto count = [](Player player) {
    return Duel::GetCustomActivityCount(1, player, ACTIVITY_CHAIN);
  };
  Card monster = table.Monster(me);
  Ignition(monster, LOCATION_MZONE).Register();
  table.Activate(monster).Resolve();
  for (auto negation : {NegatesEffect, NegatesActivation}) {
    Card trap = table.SpellOrTrap(opponent, LOCATION_SZONE, TYPE_TRAP, negation, EVENT_CHAINING);
    table.Activate(monster).Respond(trap).Resolve();
  }
  // The monster's effect is activated three times. The plain activation counts, and so does the
  // one whose effect was negated; the one whose activation was negated is taken back, so 1 + 1 + 0
  // makes 2.
  EXPECT_EQ(count(me), 2);
  EXPECT_EQ(count(opponent), 0);
  table.EndTurn().Resolve();
  EXPECT_EQ(count(me), 0);
}

}  // namespace
