/*
 * Tests cards that react when a monster is destroyed or flipped: some change ATK or DEF, and
 * others burn the player responsible. Each board is built around one such card, and the
 * destruction comes from a battle, an effect or the rules. Exact Life Points and ATK then show how
 * often the reaction happened and to whom it applied. Later tests move a card while a link waits,
 * since the result depends on what was fixed as the link was made and what is checked as it
 * resolves.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kFairyWatch = 504700005, kCounting = 504700065, kBeasts = 504700097,
                   kFlip = 504700136, kBurning = 504700150, kWingedBeasts = 504700151;
constexpr Passcode kNamed = 27288416;
constexpr CounterKind kCounter{0x29};

// The turn player is the one who can attack, so a test in which the opponent attacks my card
// passes opponent.
Board Goat(Player turn_player = me) {
  return Board({.mode = DUEL_MODE_GOAT, .turn_player = turn_player});
}

TEST(GoatBattleWatchers, AFairyDestroyedOnceATurnSetsTheNamedMonstersAttack) {
  Board board = Goat(opponent);
  board.Place(me, LOCATION_SZONE, kFairyWatch, {.position = POS_FACEUP});
  Card named = board.Place(me, LOCATION_MZONE, kNamed);
  Card fairy = board.Place(me, LOCATION_MZONE, {.race = RACE_FAIRY});
  Card second = board.Place(me, LOCATION_MZONE, {.race = RACE_FAIRY});
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 2500});
  bool set_at_battled = false;
  // Battle results are settled at this event, before the destroyed monster leaves the field.
  // Reading the ATK here shows that the change to 3000 does not wait for the Fairy to reach the
  // Graveyard.
  DuelWatcher(named, EVENT_BATTLED)
      .SetOperation([named, &set_at_battled] { set_at_battled = named.GetAttack() == 3000; })
      .RegisterFor(me);
  board.Attack(foe, fairy).Resolve();
  EXPECT_TRUE(set_at_battled) << "while the Fairy still stands";
  EXPECT_EQ(named.GetAttack(), 3000);
  // A second Fairy destroyed in the same turn leaves the ATK at 3000. The change ends with the
  // turn, when the monster is back at its own 200.
  board.Destroy(opponent, second).Resolve();
  EXPECT_EQ(named.GetAttack(), 3000);
  board.EndTurn().Resolve();
  EXPECT_EQ(named.GetAttack(), 200);
}

TEST(GoatBattleWatchers, TheFairyWatchIgnoresNearMisses) {
  struct Case {
    Player owner;
    Race race;
    bool named;
    bool by_battle;
  };
  // The first row is a hit and shows that destruction by an effect counts as well as battle. The
  // others miss by one respect: the Fairy is the opponent's, the monster is a Warrior, or the
  // named monster is face-down.
  const Case cases[] = {
      {me, RACE_FAIRY, true, false},       {opponent, RACE_FAIRY, true, true},
      {opponent, RACE_FAIRY, true, false}, {me, RACE_WARRIOR, true, true},
      {me, RACE_FAIRY, false, true},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(testing::Message() << row.owner.Index() << " " << row.race << " " << row.named
                                    << " " << row.by_battle);
    // In a battle the destroyer has to be the attacker, so the turn goes to the opponent of the
    // Fairy's owner.
    Board board = Goat(row.by_battle ? row.owner.Opponent() : me);
    board.Place(me, LOCATION_SZONE, kFairyWatch, {.position = POS_FACEUP});
    Card named = board.Place(me, LOCATION_MZONE, kNamed,
                             row.named ? Lying{} : Lying{.position = POS_FACEDOWN_DEFENSE});
    Card fairy = board.Place(row.owner, LOCATION_MZONE, {.race = row.race});
    if (row.by_battle) {
      Card other = board.Place(row.owner.Opponent(), LOCATION_MZONE, {.attack = 2500});
      board.Attack(other, fairy).Resolve();
    } else {
      board.Destroy(opponent, fairy).Resolve();
    }
    EXPECT_FALSE(fairy.IsOnField());
    bool set = row.owner == me && row.race == RACE_FAIRY && row.named;
    // Looking for the effect itself, and not for an ATK of 3000, gives a clear answer for the
    // face-down monster too.
    EXPECT_EQ(static_cast<bool>(named.IsHasEffect(EFFECT_SET_ATTACK)), set);
  }
}

TEST(GoatBattleWatchers, TheCountersBurnWhoeverDestroyedTheirCard) {
  struct Case {
    const char* how;
    int counters;
    Player burned;
  };
  // The counters burn 400 each, so three of them deal 1200. No counters, or destruction by the
  // rules with no player behind it, must burn nobody.
  const Case cases[] = {
      {"attacked", 3, opponent}, {"attacking", 3, opponent},   {"by the opponent", 3, opponent},
      {"by me", 3, me},          {"attacked", 0, PLAYER_NONE}, {"by the rules", 3, PLAYER_NONE},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(testing::Message() << row.how << " " << row.counters);
    // As a string the label is compared by its text. Comparing the character pointers would
    // compare addresses.
    std::string how = row.how;
    Board board = Goat(how == "attacked" ? opponent : me);
    Card card = board.Place(me, LOCATION_MZONE, kCounting);
    card.AddCounter(kCounter, row.counters);
    Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 2500});
    if (how == "attacked") {
      board.Attack(foe, card).Resolve();
    } else if (how == "attacking") {
      board.Attack(card, foe).Resolve();
    } else if (how == "by the rules") {
      board.Do(opponent, [&](const Call&) { Duel::Destroy(card, REASON_RULE); }).Resolve();
    } else {
      board.Destroy(how == "by me" ? me : opponent, card).Resolve();
    }
    EXPECT_FALSE(card.IsOnField());
    // The card's 1200 ATK loses to 2500 by 1300 whether it attacks or is attacked. That damage is
    // mine, and it is kept apart from the 1200 that the counters deal.
    int battle = how == "attacked" || how == "attacking" ? 1300 : 0;
    EXPECT_EQ(Duel::GetLP(me), 8000 - battle - (row.burned == me ? 1200 : 0));
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - (row.burned == opponent ? 1200 : 0));
  }
}

TEST(GoatBattleWatchers, TheCountersOfAnEarlierStayBurnNothingForADestructionInTheHand) {
  Board board = Goat();
  Card card = board.Place(me, LOCATION_MZONE, kCounting);
  card.AddCounter(kCounter, 2);
  // The two counters are lost as the card leaves the field. Its destruction in the hand then has
  // none to count, and neither player is burned for 800.
  Duel::SendtoHand(card, REASON_EFFECT);
  board.Destroy(opponent, card).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(me), 8000);
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

TEST(GoatBattleWatchers, ACounterComesInEachOfItsControllersStandbyPhases) {
  Board board = Goat();
  Card card = board.Place(me, LOCATION_MZONE, kCounting);
  // The first turn end leads into the opponent's Standby Phase, which adds nothing, and the second
  // into mine, which adds one counter.
  board.EndTurn().Resolve();
  EXPECT_EQ(card.GetCounter(kCounter), 0) << "not in the opponent's";
  board.EndTurn().Resolve();
  EXPECT_EQ(card.GetCounter(kCounter), 1);
  Duel::SendtoHand(card, REASON_EFFECT);
  EXPECT_EQ(Duel::GetLP(opponent), 8000) << "leaving without destruction burns nothing";
}

TEST(GoatBattleWatchers, ACounterDueToTheCardThatLeftGoesToNoLaterStay) {
  Board board = Goat(opponent);
  Card card = board.Place(me, LOCATION_MZONE, kCounting);
  // Ending the opponent's turn brings my Standby Phase, where the counter is due. While that link
  // waits the card goes to the hand and is summoned again, so it is a new card when the link
  // resolves.
  board.EndTurn()
      .Meanwhile([card] {
        Duel::SendtoHand(card, REASON_EFFECT);
        Duel::SpecialSummon(card, me);
      })
      .Resolve();
  // If the card had not come back, a count of 0 would prove nothing, so the test stops here in
  // that case.
  ASSERT_TRUE(card.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(card.GetCounter(kCounter), 0);
}

TEST(GoatBattleWatchers, TheTypeWatchersGainOncePerEvent) {
  for (Passcode code : {kBeasts, kWingedBeasts}) {
    SCOPED_TRACE(code);
    Race race = code == kBeasts ? RACE_BEAST : RACE_WINGEDBEAST;
    Board board = Goat();
    Card watcher = board.Place(me, LOCATION_MZONE, code);
    Group two = board.Fill(me, LOCATION_MZONE, 2, {.race = race});
    // Both monsters are destroyed at the same time, and 1500 becomes 2000. A gain for each of them
    // would give 2500.
    board.Destroy(opponent, two).Resolve();
    EXPECT_EQ(watcher.GetAttack(), 2000) << "one gain for one event";
    Card mine = board.Place(me, LOCATION_MZONE, {.race = race, .attack = 2000});
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.race = race, .attack = 2000});
    // Equal ATK destroys both monsters in one battle. This is again a single event, so the watcher
    // rises once more by 500, from 2000 to 2500.
    board.Attack(mine, theirs).Resolve();
    EXPECT_FALSE(mine.IsOnField() || theirs.IsOnField());
    EXPECT_EQ(watcher.GetAttack(), 2500);
  }
}

TEST(GoatBattleWatchers, TheWingedBeastWatchCountsOnlyItsControllersAndTheBeastWatchEither) {
  struct Case {
    Passcode code;
    Race race;
    Player owner;
    bool by_battle;
    int gain;
  };
  // The Winged Beast watcher ignores the opponent's losses, by battle or by effect, while the
  // Beast watcher counts them. The rows with the other type, and the Beast-Warrior, show that the
  // types are matched exactly.
  const Case cases[] = {
      {kWingedBeasts, RACE_WINGEDBEAST, opponent, true, 0},
      {kWingedBeasts, RACE_WINGEDBEAST, opponent, false, 0},
      {kWingedBeasts, RACE_WINGEDBEAST, me, true, 500},
      {kWingedBeasts, RACE_BEAST, me, true, 0},
      {kBeasts, RACE_BEAST, opponent, true, 500},
      {kBeasts, RACE_BEAST, opponent, false, 500},
      {kBeasts, RACE_WINGEDBEAST, opponent, false, 0},
      {kBeasts, RACE_BEASTWARRIOR, me, true, 0},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(testing::Message() << row.code << " " << row.race << " " << row.owner.Index()
                                    << " " << row.by_battle);
    // The loser's opponent takes the turn, so that in the battle rows their 2000 ATK monster can
    // attack.
    Board board = Goat(row.owner.Opponent());
    Card watcher = board.Place(me, LOCATION_MZONE, row.code, {.position = POS_FACEUP_DEFENSE});
    Card loser = board.Place(row.owner, LOCATION_MZONE, {.race = row.race});
    if (row.by_battle) {
      Card winner = board.Place(row.owner.Opponent(), LOCATION_MZONE, {.attack = 2000});
      board.Attack(winner, loser).Resolve();
    } else {
      board.Destroy(row.owner.Opponent(), loser).Resolve();
    }
    EXPECT_FALSE(loser.IsOnField());
    EXPECT_EQ(watcher.GetAttack(), 1500 + row.gain);
  }
}

TEST(GoatBattleWatchers, AFaceDownWatcherGainsNothing) {
  Board board = Goat();
  Card watcher = board.Place(me, LOCATION_MZONE, kBeasts);
  Card beast = board.Place(opponent, LOCATION_MZONE, {.race = RACE_BEAST});
  Card hider = board.PlaceQuick(opponent, TYPE_TRAP, {.operation = [watcher](const Call&) {
                                  Duel::ChangePosition(watcher, POS_FACEDOWN_DEFENSE);
                                }});
  // The gain is already on the chain when the Trap is added above it. The Trap resolves first, so
  // the watcher is face-down by the time its gain would apply.
  board.Destroy(me, beast).Forced(watcher).Respond(hider).Resolve();
  EXPECT_TRUE(watcher.IsFacedown());
  // Turned face-up again, the watcher shows whether a gain was merely hidden: 1500 is its own ATK,
  // with nothing added.
  Duel::ChangePosition(watcher, POS_FACEUP_ATTACK);
  EXPECT_EQ(watcher.GetAttack(), 1500);
}

TEST(GoatBattleWatchers, TheFlipGainsAndItsDestroyerKeepsTheLoss) {
  Board board = Goat(opponent);
  Card flip = board.Place(me, LOCATION_MZONE, kFlip, {.position = POS_FACEDOWN_DEFENSE});
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 3000, .defense = 2000});
  // The attack turns the card face-up and it gains, but 1700 DEF still falls to 3000 ATK. Its
  // destroyer then loses 500 of both values, and 3000 / 2000 becomes 2500 / 1500.
  board.Attack(foe, flip).Forced(flip, 0).Resolve();
  EXPECT_FALSE(flip.IsOnField());
  EXPECT_EQ(foe.GetAttack(), 2500);
  EXPECT_EQ(foe.GetDefense(), 1500);
  board.EndTurn().Resolve();
  EXPECT_EQ(foe.GetAttack(), 2500) << "while it stays face-up";
}

// A destroyer turned face-down before the weakening resolves loses nothing, flipped or not.
TEST(GoatBattleWatchers, TheFlipWeakensNoDestroyerTurnedFaceDown) {
  Board board = Goat(opponent);
  Card flip = board.Place(me, LOCATION_MZONE, kFlip);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 3000, .defense = 2000});
  board.Attack(foe, flip)
      .Meanwhile([&] { Duel::ChangePosition(foe, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_FALSE(flip.IsOnField());
  // The foe is turned face-up again so that its ATK and DEF can be read. A loss applied while it
  // was face-down would show here as 2500 / 1500.
  board.ChangePosition(opponent, foe, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(foe.GetAttack(), 3000);
  EXPECT_EQ(foe.GetDefense(), 2000);
}

// The flip gone from the battle while its weakening waits (banished and returned, a new card that
// the battle destroyed not, or sent to the hand) weakens nothing.
TEST(GoatBattleWatchers, TheFlipThatLeftTheBattleWeakensNothing) {
  for (bool to_hand : {true, false}) {
    SCOPED_TRACE(to_hand ? "sent to the hand" : "banished and returned");
    Board board = Goat(opponent);
    Card flip = board.Place(me, LOCATION_MZONE, kFlip);
    Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 3000, .defense = 2000});
    // The foe keeps both values in either run. The weakening was already waiting when the card
    // left, so having triggered is not enough: the link has to look again as it resolves.
    board.Attack(foe, flip)
        .Meanwhile([&] {
          if (to_hand) {
            Duel::SendtoHand(flip, REASON_EFFECT);
          } else {
            BanishAndReturn(flip);
          }
        })
        .Resolve();
    EXPECT_EQ(foe.GetAttack(), 3000);
    EXPECT_EQ(foe.GetDefense(), 2000);
  }
}

TEST(GoatBattleWatchers, TheFlipGainsWhenFlippedUp) {
  Board board = Goat();
  Card flip = board.Place(me, LOCATION_MZONE, kFlip, {.position = POS_FACEDOWN_DEFENSE});
  // The flip adds 500 to both values, which takes 1000 / 1200 to 1500 / 1700.
  board.Reposition(flip).Resolve();
  EXPECT_EQ(flip.GetAttack(), 1500);
  EXPECT_EQ(flip.GetDefense(), 1700);
}

// The gain is given with no further test: turned face-down before it resolves, the card keeps it
// and adds the next flip's gain; returned to the hand, it is out of the gain's reach.
TEST(GoatBattleWatchers, TheFlipGainsTurnedFaceDownFirstAndAgainWhenFlippedAgain) {
  Board board = Goat();
  Card flip = board.Place(me, LOCATION_MZONE, kFlip, {.position = POS_FACEDOWN_DEFENSE});
  board.Reposition(flip)
      .Meanwhile([&] { Duel::ChangePosition(flip, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // The second flip adds another 500 to the gain kept from the first: 1000 + 500 + 500 = 2000 ATK,
  // and 1200 + 500 + 500 = 2200 DEF.
  board.ChangePosition(opponent, flip, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(flip.GetAttack(), 2000);
  EXPECT_EQ(flip.GetDefense(), 2200);

  Board left = Goat();
  Card returned = left.Place(me, LOCATION_MZONE, kFlip, {.position = POS_FACEDOWN_DEFENSE});
  left.Reposition(returned).Meanwhile([&] { Duel::SendtoHand(returned, REASON_EFFECT); }).Resolve();
  // In the hand the card must carry no ATK change, or it would take the gain along into a later
  // stay on the field.
  EXPECT_FALSE(returned.IsHasEffect(EFFECT_UPDATE_ATTACK));
}

TEST(GoatBattleWatchers, TheBurningCardBurnsThePlayerWhoDestroyedIt) {
  for (bool attacking : {false, true}) {
    SCOPED_TRACE(attacking);
    Board board = Goat(attacking ? me : opponent);
    Card card = board.Place(me, LOCATION_MZONE, kBurning);
    Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    (attacking ? board.Attack(card, foe) : board.Attack(foe, card)).Resolve();
    EXPECT_FALSE(card.IsOnField());
    // The opponent's monster wins the battle, so they take no battle damage. The missing 1000 is
    // therefore the burn alone, whether my card attacked or was attacked.
    EXPECT_EQ(Duel::GetLP(opponent), 7000);
  }
}

// The monster that destroyed it, the opponent's but mine to own, banishes itself by the cost of its
// own trigger, which goes first: the counters burn the opponent, who controlled it in the battle.
TEST(GoatBattleWatchers, TheCountersBurnTheBattlesControllerOfAMonsterThatMovedOn) {
  Board board = Goat(opponent);
  Card card = board.Place(me, LOCATION_MZONE, kCounting);
  card.AddCounter(kCounter, 3);
  // A banished card goes back to its owner, so my owning this monster makes its controller change
  // from the opponent to me.
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 2500}, {.owner = me});
  board.BanishesItselfOn(foe, EVENT_BATTLED, /*forced=*/true);
  board.Attack(foe, card).Resolve();
  // The test means something only if the monster now counts as mine. Burning its present
  // controller would take 1200 more from me and leave the opponent at 8000.
  ASSERT_TRUE(foe.IsLocation(LOCATION_REMOVED) && foe.IsControler(me));
  EXPECT_EQ(Duel::GetLP(me), 8000 - 1300);
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1200);
}

// The player is fixed as the link is made: the monster it battled, taken while the link waits,
// still burns the player who controlled it then.
TEST(GoatBattleWatchers, TheCountersBurnThePlayerFixedAsTheLinkWasMade) {
  Board board = Goat(opponent);
  Card card = board.Place(me, LOCATION_MZONE, kCounting);
  card.AddCounter(kCounter, 3);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 2500});
  board.Attack(foe, card).Meanwhile([&] { Duel::GetControl(foe, me); }).Resolve();
  ASSERT_TRUE(foe.IsControler(me));
  EXPECT_EQ(Duel::GetLP(me), 8000 - 1300);
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1200);
}

}  // namespace
