#include "board.h"

namespace {

constexpr Passcode kDrawer = 1225009, kWarden = 2347656, kHelper = 2511;

const Plain kLabrynth = {.setcodes = {SET_LABRYNTH}, .race = RACE_FIEND};

// A Set Normal Trap of the player's that destroys a monster the player's opponent controls.
Card DestroyingTrap(Board& board, Player player, CardType type = TYPE_TRAP) {
  Card card = board.Place(player, LOCATION_SZONE, {.type = type}, {.position = POS_FACEDOWN});
  Activation(card).Does(action::DestroyTarget(Theirs(LOCATION_MZONE))).Register();
  return card;
}

// Summoned either way it adds a Labrynth card of another name; its three effects share one use a
// turn, so the draw is not offered after the search.
TEST(Labrynth, TheDrawerSearchesWhenSummoned) {
  Board board;
  Card drawer = board.Place(me, LOCATION_HAND, kDrawer);
  Card trap = board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_LABRYNTH}});
  board.Place(me, LOCATION_DECK, kDrawer);
  board.Place(me, LOCATION_DECK, Plain{});
  board.Summon(drawer).Trigger(drawer).Offering({trap}).Choose({trap}).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(trap, opponent));
  Card set = DestroyingTrap(board, me);
  Card victim = board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Activate(set).Choose({victim}).NeverOffering(drawer).Resolve();

  Board special;
  Card summoned = special.Place(me, LOCATION_HAND, kDrawer);
  Card card = special.Place(me, LOCATION_DECK, kLabrynth);
  special.SummonByEffect(summoned).Trigger(summoned).Choose({card}).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_HAND));
}

// When my Normal Trap takes a monster off the field it draws 1, and may then summon a Fiend from
// the hand (the card just drawn among them) or Set a Spell or Trap from it.
TEST(Labrynth, TheDrawerDrawsAndFollowsUpAfterMyNormalTrap) {
  Board board;
  Card drawer = board.Place(me, LOCATION_MZONE, kDrawer);
  Card trap = DestroyingTrap(board, me);
  Card victim = board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Place(me, LOCATION_HAND, {.race = RACE_WARRIOR});
  Card fiend = board.Place(me, LOCATION_DECK, {.race = RACE_FIEND});
  board.Activate(trap)
      .Choose({victim})
      .Trigger(drawer)
      .Yes()
      .Option(aux::Stringid(kDrawer, 3))
      .Resolve();
  EXPECT_TRUE(fiend.IsLocation(LOCATION_MZONE));

  Board set;
  Card other = set.Place(me, LOCATION_MZONE, kDrawer);
  Card own_trap = DestroyingTrap(set, me);
  Card target = set.Place(opponent, LOCATION_MZONE, Plain{});
  Card spell = set.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  set.Activate(own_trap).Choose({target}).Trigger(other).Yes().Choose({spell}).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_SZONE) && spell.IsFacedown());
}

// Its search is declared as 1 card from the Deck for no player; its draw aims at its player for 1
// card and is declared so, with the summon or the Set that may follow as possible: here its player
// is the opponent.
TEST(Labrynth, TheDrawersSearchAndDrawAreDeclared) {
  Board board;
  Card drawer = board.Place(me, LOCATION_HAND, kDrawer);
  Card card = board.Place(me, LOCATION_DECK, kLabrynth);
  board.Summon(drawer)
      .Trigger(drawer)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .Choose({card})
      .Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_HAND));

  Board draw({.turn_player = opponent});
  Card theirs = draw.Place(opponent, LOCATION_MZONE, kDrawer);
  Card trap = DestroyingTrap(draw, opponent);
  Card victim = draw.Place(me, LOCATION_MZONE, Plain{});
  draw.Activate(trap)
      .Choose({victim})
      .Trigger(theirs)
      .Inspect([] {
        EXPECT_EQ(Duel::GetChainInfo(1).target_player, opponent);
        EXPECT_EQ(Duel::GetChainInfo(1).target_param, 1);
        std::optional<OperationInfo> declared = Duel::GetOperationInfo(1, CATEGORY_DRAW);
        ASSERT_TRUE(declared.has_value());
        EXPECT_EQ(declared->count, 0);
        EXPECT_EQ(declared->player, opponent);
        EXPECT_EQ(declared->param, 1);
        ExpectPossiblyDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_HAND);
        ExpectPossiblyDeclaredFrom(1, CATEGORY_SET, 1, PLAYER_0, LOCATION_HAND);
      })
      .No()
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), 1);
}

// A Trap effect that goes on after the monster left still gets its answer once it is over; the draw
// comes once a turn.
TEST(Labrynth, TheDrawerWaitsForTheTrapAndDrawsOncePerTurn) {
  Board board;
  Card drawer = board.Place(me, LOCATION_MZONE, kDrawer);
  Card trap = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  Activation(trap)
      .SetOperation([](const Call& call) {
        Duel::Destroy(Duel::GetFieldGroup(call.Opponent(), LOCATION_MZONE), REASON_EFFECT);
        Duel::BreakEffect();
        Duel::Recover(call.tp, 100, REASON_EFFECT);
      })
      .Register();
  board.Place(opponent, LOCATION_MZONE, Plain{});
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.Activate(trap).Trigger(drawer).No().Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 1);
  Card again = DestroyingTrap(board, me);
  Card victim = board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Activate(again).Choose({victim}).NeverOffering(drawer).Resolve();
}

// A Continuous Trap, a Spell, or the opponent's Normal Trap does not count.
TEST(Labrynth, OnlyMyNormalTrapsCount) {
  for (auto [player, type] : {std::pair(me, TYPE_TRAP | TYPE_CONTINUOUS),
                              {me, TYPE_SPELL | TYPE_QUICKPLAY},
                              {opponent, TYPE_TRAP}}) {
    Board board;
    Card drawer = board.Place(me, LOCATION_MZONE, kDrawer);
    Card warden = board.Place(me, LOCATION_MZONE, kWarden);
    Card card = DestroyingTrap(board, player, type);
    Card victim = board.Place(player.Opponent(), LOCATION_MZONE, Plain{});
    board.Activate(card).Choose({victim}).NeverOffering(drawer).NeverOffering(warden).Resolve();
    EXPECT_FALSE(victim.IsOnField());
  }
}

// The opponent cannot answer my Normal Trap's activation with a monster effect, but may with a
// Spell; my own monster effects may still answer it.
TEST(Labrynth, TheWardenKeepsMonsterEffectsFromAnsweringMyNormalTraps) {
  Board board;
  board.Place(me, LOCATION_MZONE, kWarden);
  Card theirs = board.PlaceQuick(opponent, TYPE_MONSTER);
  Card trap = board.PlaceQuick(me);
  board.Activate(trap)
      .NotYet(theirs)
      .RespondWhen([] { return Duel::GetCurrentChain() == 0; }, theirs)
      .Resolve();
  Card again = board.PlaceQuick(me);
  Card mine = board.PlaceQuick(me, TYPE_MONSTER);
  board.Activate(again).Respond(mine).By(opponent).Respond(theirs).Resolve();

  Board spell;
  spell.Place(me, LOCATION_MZONE, kWarden);
  Card quick = spell.PlaceQuick(opponent, TYPE_SPELL);
  spell.Activate(spell.PlaceQuick(me)).By(opponent).Respond(quick).Resolve();
  EXPECT_TRUE(quick.IsLocation(LOCATION_GRAVE));
}

// It Sets a Normal Trap from the Graveyard, which can then be used only while I control a face-up
// Fiend; a Continuous Trap is not offered.
TEST(Labrynth, TheWardenSetsANormalTrapThatNeedsAFiend) {
  Board board;
  Card warden = board.Place(me, LOCATION_MZONE, kWarden);
  Card trap = board.PlaceQuick(me);
  Card spare = board.PlaceQuick(me);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP | TYPE_CONTINUOUS});
  board
      .Do(me,
          [&](const Call&) {
            Duel::SendtoGrave(trap, REASON_EFFECT);
            Duel::SendtoGrave(spare, REASON_EFFECT);
          })
      .Resolve();
  board.Activate(warden, 0).Offering({trap, spare}).Choose({trap}).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_SZONE) && trap.IsFacedown());
  EXPECT_FALSE(board.CanActivate(warden, 0));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(trap));
  board.SendToHand(opponent, warden).Resolve();
  EXPECT_FALSE(board.CanActivate(trap));
  board.Place(me, LOCATION_MZONE, {.race = RACE_FIEND});
  EXPECT_TRUE(board.CanActivate(trap));
}

// When my Normal Trap takes a monster off the field it destroys a card on the opponent's field,
// chosen, or in their hand, at random.
TEST(Labrynth, TheWardenDestroysOnTheFieldOrInTheHand) {
  Board board;
  Card warden = board.Place(me, LOCATION_MZONE, kWarden);
  Card trap = DestroyingTrap(board, me);
  Card victim = board.Place(opponent, LOCATION_MZONE, Plain{});
  Card field = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  board.Activate(trap)
      .Choose({victim})
      .Trigger(warden)
      .Option(aux::Stringid(kWarden, 2))
      .Choose({field})
      .Resolve();
  EXPECT_TRUE(field.IsLocation(LOCATION_GRAVE));

  Board hand({.deck = 0});
  Card other = hand.Place(me, LOCATION_MZONE, kWarden);
  Card own = DestroyingTrap(hand, me);
  Card monster = hand.Place(opponent, LOCATION_MZONE, Plain{});
  Card held = hand.Place(opponent, LOCATION_HAND, Plain{});
  hand.Activate(own).Choose({monster}).Trigger(other).Resolve();
  EXPECT_TRUE(held.IsLocation(LOCATION_GRAVE));
  Card next = DestroyingTrap(hand, me);
  Card second = hand.Place(opponent, LOCATION_MZONE, Plain{});
  hand.Place(opponent, LOCATION_HAND, Plain{});
  hand.Activate(next).Choose({second}).NeverOffering(other).Resolve();
}

// Discarded, it lets me activate one Normal Trap in the turn it was Set while I control a face-up
// Labrynth monster.
TEST(Labrynth, TheHelperLetsANormalTrapGoOffTheTurnItIsSet) {
  Board board;
  Card helper = board.Place(me, LOCATION_HAND, kHelper);
  Card copy = board.Place(me, LOCATION_HAND, kHelper);
  Card first = board.PlaceQuick(me);
  Card second = board.PlaceQuick(me);
  Card third = board.PlaceQuick(me);
  for (Card trap : {first, second, third}) {
    board.SendToHand(me, trap).Resolve();
    board.Set(trap).Resolve();
  }
  EXPECT_FALSE(board.CanActivate(first));
  board.Activate(helper).Resolve();
  EXPECT_TRUE(helper.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanActivate(copy)) << "once per turn by name";
  EXPECT_FALSE(board.CanActivate(first));
  board.Place(me, LOCATION_MZONE, kLabrynth);
  board.Activate(first).Resolve();
  EXPECT_FALSE(board.CanActivate(second));
}

// From the Graveyard it comes back when a hand card goes to the Graveyard as the cost of my Trap
// card's activation or of another Labrynth card's effect; not for its own discard.
TEST(Labrynth, TheHelperReturnsAfterAHandCardPaysForATrap) {
  Board board;
  Card helper = board.Place(me, LOCATION_GRAVE, kHelper);
  Card trap = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  Activation(trap).SetCost(Cost::Discard()).SetOperation({}).Register();
  Card paid = board.Place(me, LOCATION_HAND, Plain{});
  board.Activate(trap).Choose({paid}).Trigger(helper).Option(0).Resolve();
  EXPECT_TRUE(helper.IsLocation(LOCATION_HAND));
  Card copy = board.Place(me, LOCATION_GRAVE, kHelper);
  Card next = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  Activation(next).SetCost(Cost::Discard()).SetOperation({}).Register();
  board.Activate(next).Choose({helper}).NeverOffering(copy).Resolve();

  Board gone;
  Card banished = gone.Place(me, LOCATION_GRAVE, kHelper);
  Card cost_trap = gone.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  Activation(cost_trap).SetCost(Cost::Discard()).SetOperation({}).Register();
  gone.Place(me, LOCATION_HAND, Plain{});
  gone.Activate(cost_trap)
      .Trigger(banished)
      .Meanwhile([&] { Duel::Remove(banished, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_REMOVED));

  Board labrynth;
  Card back = labrynth.Place(me, LOCATION_GRAVE, kHelper);
  Card member = labrynth.Place(me, LOCATION_MZONE, kLabrynth);
  Ignition(member, LOCATION_MZONE).SetCost(Cost::Discard()).SetOperation({}).Register();
  labrynth.Place(me, LOCATION_HAND, Plain{});
  labrynth.Activate(member).Trigger(back).Option(aux::Stringid(kHelper, 3)).Resolve();
  EXPECT_TRUE(back.IsLocation(LOCATION_MZONE));

  Board own;
  Card discarded = own.Place(me, LOCATION_HAND, kHelper);
  own.Activate(discarded).NeverOffering(discarded).Resolve();

  Board spell;
  Card waiting = spell.Place(me, LOCATION_GRAVE, kHelper);
  Card quick = spell.Place(me, LOCATION_HAND, {.type = TYPE_SPELL | TYPE_QUICKPLAY});
  Activation(quick).SetCost(Cost::DiscardOther()).SetOperation({}).Register();
  spell.Place(me, LOCATION_HAND, Plain{});
  spell.Activate(quick).NeverOffering(waiting).Resolve();
}

}  // namespace
