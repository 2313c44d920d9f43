#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kCaller = 17272964, kNegator = 18158393, kDrawer = 19671433, kSynchro = 21368273;

const Plain kStats = {.type = TYPE_EFFECT, .attack = 1500, .defense = 2100};
const Plain kMannadium = {.type = TYPE_EFFECT, .setcodes = {SET_MANNADIUM}};
const Plain kSynchroMonster = {.type = TYPE_EFFECT | TYPE_SYNCHRO, .level = 6};

// The caller comes from the hand beside the face-up Starfrost or a face-up monster with exactly
// 1500 ATK and 2100 DEF, once per turn for all copies.
TEST(Mannadium, TheCallerComesOutBesideTheStarfrostsStats) {
  enum Change { kNone, kFacedown, kTheirs, kAttackChanged, kDefenseOff };
  struct Row {
    Plain card;
    Change change;
    bool offered;
  };
  for (const Row& row :
       {Row{kStats, kNone, true}, Row{Plain{.code = CARD_VISAS_STARFROST}, kNone, true},
        Row{kStats, kFacedown, false}, Row{kStats, kTheirs, false},
        Row{kStats, kAttackChanged, false},
        Row{Plain{.type = TYPE_EFFECT, .attack = 1500, .defense = 2000}, kNone, false}}) {
    Board board;
    Card card =
        row.card.code
            ? board.Place(me, LOCATION_MZONE, CARD_VISAS_STARFROST)
            : board.Place(row.change == kTheirs ? opponent : me, LOCATION_MZONE, row.card,
                          {.position = row.change == kFacedown ? POS_FACEDOWN_DEFENSE : POS_NONE});
    if (row.change == kAttackChanged) card.UpdateAttack(100);
    Card caller = board.Place(me, LOCATION_HAND, kCaller);
    EXPECT_EQ(board.CanSpecialSummon(caller), row.offered) << row.change;
    if (!row.offered) continue;
    board.SpecialSummon(caller).Resolve();
    EXPECT_TRUE(caller.IsLocation(LOCATION_MZONE));
    EXPECT_FALSE(board.CanSpecialSummon(board.Place(me, LOCATION_HAND, kCaller)));
  }
}

// Destroyed, even by its controller's own effect, it calls a copy from the Deck, and its
// controller's Synchro monsters gain 500 ATK in the Battle Phase only; sent to the Graveyard
// otherwise it does nothing.
TEST(Mannadium, TheCallerDestroyedCallsACopyAndRaisesSynchros) {
  Board board;
  Card caller = board.Place(me, LOCATION_MZONE, kCaller);
  Card copy = board.Place(me, LOCATION_DECK, kCaller);
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchroMonster);
  Card theirs = board.Place(opponent, LOCATION_MZONE, kSynchroMonster);
  board.Destroy(me, caller).Trigger(caller).Resolve();
  EXPECT_TRUE(copy.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(synchro.GetAttack(), 1000);
  board.ToBattlePhase().Resolve();
  EXPECT_EQ(synchro.GetAttack(), 1500);
  EXPECT_EQ(theirs.GetAttack(), 1000);
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.ToBattlePhase().Resolve();
  EXPECT_EQ(synchro.GetAttack(), 1000);

  Board sent;
  Card gone = sent.Place(me, LOCATION_MZONE, kCaller);
  sent.Place(me, LOCATION_DECK, kCaller);
  sent.SendToGrave(me, gone).NeverOffering(gone).Resolve();

  // The copy taken away meanwhile: the raise still comes.
  Board taken;
  Card first = taken.Place(me, LOCATION_MZONE, kCaller);
  Card second = taken.Place(me, LOCATION_DECK, kCaller);
  Card raised = taken.Place(me, LOCATION_MZONE, kSynchroMonster);
  taken.Destroy(opponent, first)
      .Trigger(first)
      .Meanwhile([&] { Duel::SendtoGrave(second, REASON_EFFECT); })
      .Resolve();
  taken.ToBattlePhase().Resolve();
  EXPECT_EQ(raised.GetAttack(), 1500);
}

struct Negation {
  Board board{{.turn_player = opponent}};
  Card trap = board.Place(me, LOCATION_SZONE, kNegator);
  Card monster = board.Place(opponent, LOCATION_MZONE, Plain{.type = TYPE_EFFECT});
  Negation() { Ignition(monster, LOCATION_MZONE).Does(action::Recover(100)).Register(); }
};

// Whatever befalls the activated monster while the negator waits, its activation is negated; the
// destruction is offered only while it is still the card that activated.
TEST(Mannadium, TheNegatorWhileItWaits) {
  for (const NegatedMonsterCase& row : kNegatedMonsterCases) {
    SCOPED_TRACE(row.meanwhile.what);
    Negation n;
    n.board.Place(me, LOCATION_MZONE, kSynchroMonster);
    n.board.Place(me, LOCATION_GRAVE, kStats);
    Play play = n.board.Activate(n.monster).Respond(n.trap).Meanwhile(
        [&] { row.meanwhile.befalls(n.monster); });
    if (row.destroyed) (void)play.Yes();
    play.Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8000);
    EXPECT_TRUE(n.monster.IsLocation(row.ends_in));
    EXPECT_EQ(n.monster.IsReason(REASON_DESTROY), row.destroyed);
  }
}

// With a face-up Synchro monster of its own, it negates a monster effect; the card is destroyed
// only on a yes, and only beside the Starfrost's stats face-up on its player's field or in its
// Graveyard.
TEST(Mannadium, TheNegatorNegatesAndMayDestroy) {
  {
    Negation n;
    EXPECT_FALSE(n.board.CanActivate(n.trap));
    n.board.Place(me, LOCATION_MZONE, kSynchroMonster);
    n.board.Activate(n.monster).Respond(n.trap).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8000);
    EXPECT_TRUE(n.monster.IsLocation(LOCATION_MZONE));
  }
  for (bool yes : {true, false}) {
    Negation n;
    n.board.Place(me, LOCATION_MZONE, kSynchroMonster);
    n.board.Place(me, LOCATION_GRAVE, kStats);
    Play play = n.board.Activate(n.monster).Respond(n.trap);
    (yes ? play.Yes() : play.No()).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8000);
    EXPECT_EQ(n.monster.IsLocation(LOCATION_GRAVE), yes);
    if (yes) continue;
    // Its name's activation once per turn: a second copy is not offered.
    Card second = n.board.Place(me, LOCATION_SZONE, kNegator);
    n.board.Activate(n.monster).NeverOffering(second).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8100);
  }
  // A Spell's activation, its own player's too, can be negated; a Continuous Spell's effect cannot.
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kNegator);
  board.Place(me, LOCATION_MZONE, kSynchroMonster);
  Card spell = board.Place(me, LOCATION_HAND, Plain{.type = TYPE_SPELL});
  Activation(spell).Does(action::Recover(100)).Register();
  board.Activate(spell).Respond(trap).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  Board continuous;
  Card held = continuous.Place(me, LOCATION_SZONE, kNegator);
  continuous.Place(me, LOCATION_MZONE, kSynchroMonster);
  Card lasting = continuous.Place(me, LOCATION_SZONE, Plain{.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Ignition(lasting, LOCATION_SZONE).Does(action::Recover(100)).Register();
  continuous.Activate(lasting).NeverOffering(held).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8100);
}

// From the Graveyard it shuffles up to 3 Mannadium monsters back into the Deck.
TEST(Mannadium, TheNegatorReturnsMannadiumMonsters) {
  Board board;
  Card negator = board.Place(me, LOCATION_GRAVE, kNegator);
  Card a = board.Place(me, LOCATION_GRAVE, kMannadium);
  Card b = board.Place(me, LOCATION_GRAVE, kMannadium);
  Card c = board.Place(me, LOCATION_GRAVE, kMannadium);
  Card d = board.Place(me, LOCATION_GRAVE, kMannadium);
  Card other = board.Place(me, LOCATION_GRAVE, Plain{});
  board.Activate(negator).Choose({a, b, c}).Resolve();
  EXPECT_TRUE(negator.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(a.IsLocation(LOCATION_DECK) && b.IsLocation(LOCATION_DECK) &&
              c.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(d.IsLocation(LOCATION_GRAVE) && other.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_GRAVE, kNegator)));
}

// The drawer reveals the Starfrost or a Mannadium monster not yet public, draws 2 and puts any
// card of the hand on the bottom of the Deck.
TEST(Mannadium, TheDrawerRevealsDrawsAndReturnsOne) {
  Board board;
  Card drawer = board.Place(me, LOCATION_HAND, kDrawer);
  Card shown = board.Place(me, LOCATION_HAND, kMannadium);
  board.Place(me, LOCATION_HAND, Plain{});
  EXPECT_TRUE(board.CanActivate(drawer));
  board.Affect(shown, EFFECT_PUBLIC);
  EXPECT_FALSE(board.CanActivate(drawer));
  Card starfrost = board.Place(me, LOCATION_HAND, CARD_VISAS_STARFROST);
  Card top = board.Place(me, LOCATION_DECK, Plain{});
  board.Activate(drawer).Choose({starfrost}).Choose({top}).Resolve();
  EXPECT_TRUE(board.WasShown(starfrost, opponent));
  EXPECT_TRUE(top.IsLocation(LOCATION_DECK));
  EXPECT_EQ(top.GetSequence(), 0);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kDrawer)));
}

// From the Graveyard it makes a non-Tuner with 1500 ATK and 2100 DEF a Tuner until the end of the
// turn.
TEST(Mannadium, TheDrawerMakesATuner) {
  Board board;
  Card drawer = board.Place(me, LOCATION_GRAVE, kDrawer);
  board.Place(me, LOCATION_MZONE,
              {.type = TYPE_EFFECT | TYPE_TUNER, .attack = 1500, .defense = 2100});
  board.Place(opponent, LOCATION_MZONE, kStats);
  EXPECT_FALSE(board.CanActivate(drawer));
  Card stats = board.Place(me, LOCATION_MZONE, kStats);
  board.Activate(drawer).Choose({stats}).Resolve();
  EXPECT_TRUE(stats.IsType(TYPE_TUNER));
  // Once per turn by its name: a second copy, with another monster to make a Tuner, is refused.
  Card copy = board.Place(me, LOCATION_GRAVE, kDrawer);
  board.Place(me, LOCATION_MZONE, kStats);
  EXPECT_FALSE(board.CanActivate(copy));
  board.EndTurn().Resolve();
  EXPECT_FALSE(stats.IsType(TYPE_TUNER));

  // Turned face-down before it resolves, the monster stays as it is.
  Board hidden;
  Card second = hidden.Place(me, LOCATION_GRAVE, kDrawer);
  Card target = hidden.Place(me, LOCATION_MZONE, kStats);
  hidden.Activate(second)
      .Meanwhile([&] { Duel::ChangePosition(target, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_FALSE(target.IsType(TYPE_TUNER));
}

// Synchro Summoned, it revives a Level 2 Tuner in Defense Position with its effects negated.
TEST(Mannadium, TheSynchroRevivesALevelTwoTuner) {
  Board board;
  Card synchro = board.Place(me, LOCATION_EXTRA, kSynchro);
  Card tuner = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_TUNER, .level = 2});
  Card other = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT | TYPE_TUNER, .level = 3});
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .level = 2});
  Card revived = board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT | TYPE_TUNER, .level = 2});
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.SpecialSummon(synchro)
      .Choose({tuner, other})
      .Trigger(synchro)
      .Choose({revived})
      .Respond(watcher)
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
  EXPECT_TRUE(revived.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(revived.IsPosition(POS_FACEUP_DEFENSE) && revived.IsControler(me));
  EXPECT_TRUE(revived.IsDisabled());
}

// It makes Tuners of other Levels Level 2, and then only Synchro monsters come from the Extra Deck
// this turn.
TEST(Mannadium, TheSynchroMakesTunersLevelTwo) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
  Card four = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_TUNER, .level = 4});
  Card six = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_TUNER, .level = 6});
  Card two = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_TUNER, .level = 2});
  board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .level = 4});
  board.Activate(synchro).Offering({four, six}).Choose({four, six}).Resolve();
  EXPECT_EQ(four.GetLevel(), 2);
  EXPECT_EQ(six.GetLevel(), 2);
  EXPECT_EQ(two.GetLevel(), 2);
  Duel::SendtoGrave(two, REASON_RULE);
  board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_TUNER, .level = 3});
  EXPECT_FALSE(board.CanActivate(synchro));
  Card xyz = board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_XYZ, .level = 4});
  Card extra = board.Place(me, LOCATION_EXTRA, kSynchroMonster);
  Card hand = board.Place(me, LOCATION_HAND, Plain{});
  EXPECT_FALSE(xyz.IsCanBeSpecialSummoned(Effect(), me));
  EXPECT_TRUE(extra.IsCanBeSpecialSummoned(Effect(), me, {.ignore_revive_limit = true}));
  EXPECT_TRUE(hand.IsCanBeSpecialSummoned(Effect(), me));
  board.EndTurn().Resolve();
  EXPECT_EQ(four.GetLevel(), 2);
}

// The Caller's call of a copy is declared for no player: here it is the opponent's.
TEST(Mannadium, TheCallersCallIsDeclaredForNoPlayer) {
  Board board;
  Card caller = board.Place(opponent, LOCATION_MZONE, kCaller);
  board.Place(opponent, LOCATION_DECK, kCaller);
  board.Destroy(me, caller)
      .By(opponent)
      .Trigger(caller)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
      .Resolve();
}

}  // namespace
