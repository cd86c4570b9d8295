#include "content/Content.h"
#include "engine/platform/Application.h"

int main(int argc, char** argv) {
    return engine::Application::Run(argc, argv,
                                    {content::kFirstScene, content::RegisterGameContent});
}
