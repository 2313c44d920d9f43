// Cards that answer what another chain link declares, played against effects that declare the
// action they will take: a destruction, damage, a recovery or a summon from the Deck. Each row
// activates the effect, offers the answer and shows what the answer does.
#include "board.h"

namespace {

// These cards give the answers; the next list holds the cards whose declared effects they answer.
constexpr Passcode kSpellGuard = 1287123, kMonsterGuard = 12298909, kTargetNegator = 2926176,
                   kTrapShield = 3027001, kDamageShield = 3055837, kIgnisterDoubler = 14146794,
                   kDeckNegator = 14558127, kVendreadNegator = 13482075, kSynchroNegator = 24696097,
                   kMeklordNegator = 30221870, kGoatSpellNegator = 504700133,
                   kGoatMonsterNegator = 504700189;

constexpr Passcode kMementoBreaker = 18165869, kHeroDestroyer = 21947653,
                   kAttributeCounter = 22908820, kSteelswarmTrap = 18816758,
                   kLightswornAngel = 22624373, kWormTributer = 10026986,
                   kKrawlerBreaker = 15710054, kKoakiBreaker = 10060427, kMusketShot = 20745268,
                   kLavalBurner = 14047624, kKozmoHealer = 20849090, kIronChainBurner = 26157485,
                   kVisionHero = 22865492, kNeosAvenger = 18302224;

const Lying kFaceup = {.position = POS_FACEUP};
const Lying kSet = {.position = POS_FACEDOWN_DEFENSE};
const Plain kContinuousSpell = {.type = TYPE_SPELL | TYPE_CONTINUOUS};
const Plain kTrap = {.type = TYPE_TRAP};

// One case of the table. The options are kept apart from the play because the Board needs them,
// such as the duel mode or the turn player, when it is built.
struct Row {
  // Becomes part of the test's name, so it must be unique among the rows and made of letters,
  // digits and underscores.
  const char* name;
  BoardOptions options;
  std::function<void(Board&)> play;  // plays the effect and its answer, and checks what shows
};

// The lambdas capture nothing and receive a fresh Board, so rows share no state and their order
// does not matter. A new row becomes a new test by itself.
const Row kRows[] = {
    {"SpellGuardNegatesTheMementoBreaker",
     {},
     [](Board& board) {
       Card breaker = board.Place(me, LOCATION_HAND, kMementoBreaker);
       board.Place(me, LOCATION_HAND, {.setcodes = {SET_MEMENTO}});
       Card guard = board.Place(opponent, LOCATION_MZONE, kSpellGuard);
       board.Place(opponent, LOCATION_HAND);
       Card spell = board.Place(opponent, LOCATION_SZONE, kContinuousSpell, kFaceup);
       // The summon comes first because the breaker's effect triggers on it; the guard then
       // answers that trigger rather than the summon.
       board.Summon(breaker).Trigger(breaker).Respond(guard).Resolve();
       EXPECT_TRUE(spell.IsLocation(LOCATION_SZONE));
       EXPECT_TRUE(breaker.IsLocation(LOCATION_GRAVE));
     }},
    {"MonsterGuardNegatesTheHeroDestroyer",
     {},
     [](Board& board) {
       Card destroyer = board.Place(me, LOCATION_MZONE, kHeroDestroyer);
       Card guard = board.Place(opponent, LOCATION_MZONE, kMonsterGuard);
       board.Place(opponent, LOCATION_HAND);
       Card target = board.Place(opponent, LOCATION_MZONE);
       // The target is chosen as the effect is activated, before the guard responds. It survives,
       // while the destroyer goes to the Graveyard.
       board.Activate(destroyer).Choose({target}).Respond(guard).Resolve();
       EXPECT_TRUE(target.IsLocation(LOCATION_MZONE));
       EXPECT_TRUE(destroyer.IsLocation(LOCATION_GRAVE));
     }},
    {"TargetNegatorNegatesTheSteelswarmTrap",
     {},
     [](Board& board) {
       Card trap = board.Place(me, LOCATION_SZONE, kSteelswarmTrap);
       Card steelswarm = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_STEELSWARM}, .level = 6},
                                     {.summoned = SUMMON_TYPE_TRIBUTE});
       Card spell = board.Place(opponent, LOCATION_SZONE, kContinuousSpell, kFaceup);
       Card negator = board.Place(opponent, LOCATION_SZONE, kTargetNegator);
       board.Activate(trap).Choose({spell}).Respond(negator).Resolve();
       // The Steelswarm monster is back in the hand although the trap was negated, so returning it
       // is part of activating the trap and is not undone.
       EXPECT_TRUE(steelswarm.IsLocation(LOCATION_HAND));
       EXPECT_TRUE(spell.IsLocation(LOCATION_SZONE));
       // An activated Normal Trap ends in the Graveyard anyway. The reason shows that it was
       // destroyed by the negator.
       EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE) && trap.IsReason(REASON_DESTROY));
     }},
    {"TrapShieldTakesTheLightswornAngelsDestruction",
     {},
     [](Board& board) {
       Card angel = board.Place(me, LOCATION_MZONE, kLightswornAngel);
       Card trap = board.Place(opponent, LOCATION_SZONE, kTrap);
       Card shield = board.Place(opponent, LOCATION_SZONE, kTrapShield);
       board.Activate(angel).Choose({trap}).Respond(shield).Resolve();
       EXPECT_TRUE(trap.IsLocation(LOCATION_SZONE));
       // The shield negates nothing: it goes to the Graveyard in the chosen trap's place, which
       // the replacement reason records.
       EXPECT_TRUE(shield.IsLocation(LOCATION_GRAVE) && shield.IsReason(REASON_REPLACE));
       // The angel's effect still resolves, as its change to Defense Position shows.
       EXPECT_TRUE(angel.IsDefensePos());
     }},
    {"SynchroNegatesTheWormTributer",
     {},
     [](Board& board) {
       Card tributer = board.Place(me, LOCATION_MZONE, kWormTributer);
       Card reptile =
           board.Place(me, LOCATION_MZONE, {.setcodes = {SET_WORM}, .race = RACE_REPTILE});
       Card negator = board.Place(opponent, LOCATION_MZONE, kSynchroNegator);
       Card target = board.Place(opponent, LOCATION_SZONE, kTrap);
       // The order of the two choices matters: first the Reptile of the player's own, then the
       // opposing card to destroy.
       board.Activate(tributer).Choose({reptile}).Choose({target}).Respond(negator).Resolve();
       EXPECT_TRUE(target.IsLocation(LOCATION_SZONE));
       EXPECT_TRUE(tributer.IsLocation(LOCATION_GRAVE));
     }},
    {"MeklordNegatesTheKrawlerBreaker",
     {},
     [](Board& board) {
       Card krawler = board.Place(me, LOCATION_MZONE, kKrawlerBreaker, kSet);
       Card negator = board.Place(opponent, LOCATION_MZONE, kMeklordNegator);
       Card trap = board.Place(opponent, LOCATION_SZONE, kTrap);
       // The monster starts face-down, so changing its position flips it and sets off the effect
       // that is answered.
       board.Reposition(krawler).Trigger(krawler).Respond(negator).Resolve();
       EXPECT_TRUE(trap.IsLocation(LOCATION_SZONE));
       // The negator is spent too: it ends in the Graveyard along with the monster whose effect it
       // stopped.
       EXPECT_TRUE(negator.IsLocation(LOCATION_GRAVE));
       EXPECT_TRUE(krawler.IsLocation(LOCATION_GRAVE));
     }},
    {"VendreadNegatesTheKoakiMeiruBreaker",
     {},
     [](Board& board) {
       Card breaker = board.Place(me, LOCATION_HAND, kKoakiBreaker);
       board.Place(me, LOCATION_GRAVE, {.setcodes = {SET_KOAKI_MEIRU}});
       board.Place(me, LOCATION_MZONE, {.setcodes = {SET_KOAKI_MEIRU}});
       Card negator = board.Place(opponent, LOCATION_MZONE, kVendreadNegator);
       Card zombie = board.Place(opponent, LOCATION_GRAVE, {.race = RACE_ZOMBIE});
       Card target = board.Place(opponent, LOCATION_SZONE, kTrap);
       board.Summon(breaker)
           .Trigger(breaker)
           .ChooseAny()
           .Choose({target})
           .Respond(negator)
           .Resolve();
       // The Zombie in the Graveyard is what the negator uses up; it is banished for the answer.
       EXPECT_TRUE(zombie.IsLocation(LOCATION_REMOVED));
       EXPECT_TRUE(target.IsLocation(LOCATION_SZONE));
       EXPECT_TRUE(breaker.IsLocation(LOCATION_GRAVE));
     }},
    {"GoatSpellNegatorNegatesTheMusketShot",
     {.mode = DUEL_MODE_GOAT},
     [](Board& board) {
       // The shot needs a Magical Musket monster on its user's field. This row and the next run in
       // the Goat mode, with the negators made for it.
       board.Place(me, LOCATION_MZONE, {.setcodes = {SET_MAGICAL_MUSKET}});
       Card shot = board.Place(me, LOCATION_SZONE, kMusketShot);
       Card spell = board.Place(opponent, LOCATION_SZONE, kContinuousSpell, kFaceup);
       Card negator = board.Place(opponent, LOCATION_SZONE, kGoatSpellNegator);
       board.Activate(shot).Choose({spell}).Respond(negator).Resolve();
       EXPECT_TRUE(spell.IsLocation(LOCATION_SZONE));
       EXPECT_TRUE(shot.IsLocation(LOCATION_GRAVE) && shot.IsReason(REASON_DESTROY));
     }},
    {"GoatMonsterNegatorNegatesTheAttributeCounter",
     {.mode = DUEL_MODE_GOAT},
     [](Board& board) {
       Card counter = board.Place(me, LOCATION_MZONE, kAttributeCounter);
       Card hero = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_HERO}, .attack = 0});
       Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
       Card negator = board.Place(opponent, LOCATION_SZONE, kGoatMonsterNegator);
       // The hero attacks with 0 against 3000, a battle that costs the opponent no life points. It
       // is there to give the counter its moment to trigger.
       board.Attack(hero, target).Trigger(counter).Choose({target}).Respond(negator).Resolve();
       // The opponent, who used the negator, is down 1500 from 8000. That is not battle damage,
       // and the counter's own effect was negated.
       EXPECT_EQ(Duel::GetLP(opponent), 6500);
       EXPECT_TRUE(target.IsLocation(LOCATION_MZONE));
       EXPECT_TRUE(counter.IsLocation(LOCATION_GRAVE));
     }},
    {"DamageShieldAnswersTheLavalBurner",
     {},
     [](Board& board) {
       Card burner = board.Place(me, LOCATION_MZONE, kLavalBurner);
       board.Place(me, LOCATION_GRAVE, {.setcodes = {SET_LAVAL}});
       Card discarded = board.Place(me, LOCATION_HAND);
       Card shield = board.Place(opponent, LOCATION_SZONE, kDamageShield);
       board.Activate(burner).Respond(shield).Resolve();
       // The burner's damage never arrives. The discarded card belongs to the player facing the
       // shield, in this row and in the next.
       EXPECT_EQ(Duel::GetLP(opponent), 8000);
       EXPECT_TRUE(discarded.IsLocation(LOCATION_GRAVE) && discarded.IsReason(REASON_DISCARD));
     }},
    {"DamageShieldAnswersTheKozmoHealersReversedGain",
     {.turn_player = opponent},
     [](Board& board) {
       Card healer = board.Place(me, LOCATION_MZONE, kKozmoHealer);
       Card shield = board.Place(me, LOCATION_SZONE, kDamageShield);
       Card discarded = board.Place(opponent, LOCATION_HAND);
       // Turns the player's recovery into damage, so an effect that declares a gain is one the
       // damage shield may answer.
       board.Affect(me, EFFECT_REVERSE_RECOVER);
       // The healer's trigger is mandatory, so it is forced rather than offered. Unchanged life
       // points show that neither the gain nor the reversed damage took place.
       board.EndTurn().Forced(healer).Respond(shield).Resolve();
       EXPECT_EQ(Duel::GetLP(me), 8000);
       EXPECT_TRUE(discarded.IsLocation(LOCATION_GRAVE) && discarded.IsReason(REASON_DISCARD));
     }},
    {"IgnisterDoublerDoublesTheIronChainBurner",
     {},
     [](Board& board) {
       Card burner = board.Place(me, LOCATION_MZONE, kIronChainBurner);
       // The burner is not an Ignister card by itself; the added set code is what lets the doubler
       // answer it.
       board.Affect(burner, EFFECT_ADD_SETCODE, SET_IGNISTER);
       Card fodder = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_IRON_CHAIN}});
       Card doubler = board.Place(me, LOCATION_GRAVE, kIgnisterDoubler);
       board.Activate(burner).Choose({fodder}).Respond(doubler).Resolve();
       // The burner's 800 is doubled to 1600, leaving 6400.
       EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1600);
       EXPECT_TRUE(doubler.IsLocation(LOCATION_REMOVED));
     }},
    {"DeckNegatorNegatesTheVisionHerosCall",
     {},
     [](Board& board) {
       Card vision = board.Place(me, LOCATION_GRAVE, kVisionHero);
       // A first play with damage brings the hero's Graveyard effect into use, which prepares the
       // activation further down. The card to be called is added only after that.
       board.Do(opponent, [](const Call&) { Duel::Damage(me, 500, REASON_EFFECT); })
           .Trigger(vision)
           .Resolve();
       board.Place(me, LOCATION_MZONE, {.setcodes = {SET_HERO}});
       Card called =
           board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .setcodes = {SET_VISION_HERO}});
       Card negator = board.Place(opponent, LOCATION_HAND, kDeckNegator);
       // Two effects of the same card follow one another. The activation puts it on the field, and
       // the negator answers the trigger that comes next.
       board.Activate(vision).Trigger(vision).Respond(negator).Resolve();
       // The hero stays on the field, so its own summon stood; the card left in the Deck shows
       // that the call alone was negated.
       EXPECT_TRUE(vision.IsLocation(LOCATION_MZONE));
       EXPECT_TRUE(negator.IsLocation(LOCATION_GRAVE));
       EXPECT_TRUE(called.IsLocation(LOCATION_DECK));
     }},
    {"DeckNegatorNegatesTheNeosAvengersCall",
     {},
     [](Board& board) {
       Card avenger = board.Place(me, LOCATION_SZONE, kNeosAvenger);
       Card neos = board.Place(me, LOCATION_DECK, CARD_NEOS);
       Card fusion = board.Place(me, LOCATION_MZONE, {.type = TYPE_FUSION, .setcodes = {SET_NEOS}});
       Card negator = board.Place(opponent, LOCATION_HAND, kDeckNegator);
       // The avenger answers the destruction of the Fusion Monster, and the negator answers the
       // avenger, so the order of the two responses is the order of the chain.
       board.Destroy(opponent, fusion).Respond(avenger).Respond(negator).Resolve();
       EXPECT_TRUE(negator.IsLocation(LOCATION_GRAVE));
       EXPECT_TRUE(neos.IsLocation(LOCATION_DECK));
     }},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Row's namespace. Without
// it a failure would print the raw bytes of the row.
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

class AnsweredDeclarations : public testing::TestWithParam<Row> {};

TEST_P(AnsweredDeclarations, TheAnswerIsOfferedAndShows) {
  // The options must reach the Board before any card is placed. The play then does its own
  // checking, so nothing is left to compare here.
  Board board(GetParam().options);
  GetParam().play(board);
}

// The last argument names each test after its row instead of its index, so a single row can be
// picked with a test filter.
INSTANTIATE_TEST_SUITE_P(Rows, AnsweredDeclarations, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& row) { return row.param.name; });

}  // namespace
